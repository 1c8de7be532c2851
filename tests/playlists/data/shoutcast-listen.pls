[playlist]
numberofentries=2
File1=http://radio.example.net:8000/
Title1=(#1 - 12/500) Example FM
Length1=-1
File2=http://radio2.example.net:8010/
Title2=(#2 - 3/500) Example FM
Length2=-1
Version=2
