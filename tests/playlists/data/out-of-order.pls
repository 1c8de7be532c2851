[Playlist]
Version=2
file2=http://backup.example.net/live
FILE1=live/high.mp3
NumberOfEntries=2
