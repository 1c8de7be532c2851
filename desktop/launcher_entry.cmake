# Writes the launcher entry that starts EXECUTABLE to OUTPUT:
#   cmake -DEXECUTABLE=<full path> -DOUTPUT=<file> -P launcher_entry.cmake
# The entry's file name is the desktop id, which also names the icon.
# Exec holds the path in double quotes with the Desktop Entry escapes (" ` $ \), "%" doubled,
# then escaped again for a string value, so a path with blanks or quotes still starts this
# program and nothing else. The program quotes its autostart entry the same way.
if(NOT EXECUTABLE OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DEXECUTABLE=<path> -DOUTPUT=<file> -P launcher_entry.cmake")
endif()

get_filename_component(desktop_id "${OUTPUT}" NAME_WLE)
set(exec "${EXECUTABLE}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "\$" "\\\$" exec "${exec}")
set(exec "\"${exec}\"")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
string(REPLACE "\r" "\\r" exec "${exec}")

file(WRITE "${OUTPUT}" "[Desktop Entry]
Type=Application
Name=Wavelark
GenericName=Internet Radio
Comment=Listen to internet radio stations
Exec=${exec}
Icon=${desktop_id}
Terminal=false
Categories=AudioVideo;Audio;Player;
Keywords=radio;internet radio;stream;
StartupWMClass=wavelark
")
