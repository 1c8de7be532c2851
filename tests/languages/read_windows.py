#!/usr/bin/env python3
"""Reads the texts of Wavelark's windows through the accessibility tree (AT-SPI), opening each
window with its button, and checks that every window shows the German texts and none of the
English ones it would show untranslated.

Usage: read_windows.py   (with the program running on the display and the session bus)
"""
import sys
import time

import pyatspi

# Per window: the button of the main window that opens it (None: the main window itself), the
# button that closes it again, German texts it shows, and English texts it must no longer show.
WINDOWS = [
    ("main window", None, None,
     ["Senderverwaltung", "Einstellungen", "Nach Aktualisierungen suchen", "Über", "Beenden",
      "Sender suchen", "Stopp", "Lautstärke:", "Bereit", "1 Sender"],
     ["Channel Manager", "Options", "Check for updates", "Exit", "Ready"]),
    ("Channel Manager", "Senderverwaltung", "OK",
     ["Sender:", "Adresse hohe Qualität:", "Adresse niedrige Qualität:", "Neu", "Löschen",
      "Speichern", "Importieren …"],
     ["Channel:", "New", "Delete", "Save"]),
    ("Options", "Einstellungen", "Abbrechen",
     ["Sprache von Wavelark:", "Sender beim Programmstart:", "Hoch", "Zurücksetzen",
      "Abbrechen", "Übernehmen"],
     ["I want this language for Wavelark:", "High", "Reset", "Cancel", "Apply"]),
    ("About", "Über", "OK",
     ["Über Wavelark 2006 v.1.0", "Wavelark darf frei genutzt und weitergegeben werden."],
     ["Wavelark is free to use and to pass on."]),
    ("Find Stations", "Sender suchen", "Schließen",
     ["Sender suchen", "Suchen", "Nächste 100", "Abspielen", "Hinzufügen", "Land", "Genre"],
     ["Find Stations", "Search", "Play", "Add", "Close", "Country"]),
    ("History", "Verlauf", "Schließen",
     ["Verlauf", "Zeit", "Sender", "Titel", "Abspielen", "Schließen"],
     ["History", "Time", "Title", "Play", "Close"]),
    ("update check's message", "Nach Aktualisierungen suchen", "OK",
     ["Fehler bei der Suche nach Aktualisierungen! Stellen Sie eine Internetverbindung her und "
      "versuchen Sie es erneut!"],
     ["Error in update check! Connect to the internet and try again!"]),
]


def wait_for(what, check, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = check()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Wavelark":
            return app
    return None


def windows(app):
    shown = []
    for window in app:
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            shown.append(window)
    return shown


def texts(accessible, found=None):
    found = set() if found is None else found
    try:
        if accessible.name:
            found.add(accessible.name)
        if accessible.description:
            found.add(accessible.description)
        if accessible.getRole() == pyatspi.ROLE_LABEL:
            text = accessible.queryText()
            found.add(text.getText(0, text.characterCount))
        for child in accessible:
            if child is not None:
                texts(child, found)
    except Exception:  # a widget that went away while it was read
        pass
    return found


def press(window, name):
    def button():
        for accessible in iterate(window):
            if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON and accessible.name == name:
                return accessible
        return None
    found = wait_for(f"no button {name!r}", button)
    found.queryAction().doAction(0)


def iterate(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from iterate(child)


def main():
    app = wait_for("the program is not in the accessibility tree", application, 30)
    # At the start the main window is the one window shown.
    main_window = wait_for("no main window", lambda: windows(app))[0]
    for title, opener, closer, german, english in WINDOWS:
        if opener is None:
            window = main_window
        else:
            press(main_window, opener)
            window = wait_for(f"{title}: no window opened", lambda: [
                w for w in windows(app) if w != main_window] or None)[0]
        read = wait_for(f"{title}: German texts missing", lambda: (
            lambda t: t if all(text in t for text in german) else None)(texts(window)), 10)
        left = sorted(text for text in english if text in read)
        if left:
            sys.exit(f"FAIL: {title} still shows {left}")
        print(f"{title}: {len(read)} texts, German")
        if closer is not None:
            press(window, closer)
            wait_for(f"{title}: did not close", lambda: windows(app) == [main_window], 10)
    print("every window in German")


if __name__ == "__main__":
    main()
