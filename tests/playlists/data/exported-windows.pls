[playlist]
NumberOfEntries=3
File1=http://jazz.example.net/live
Title1=Jazz Café
Length1=-1
file2=http://talk.example.net:8000/talk.mp3
File3=https://news.example.net/stream?id=4
title3=  News / 24  
Version=2
