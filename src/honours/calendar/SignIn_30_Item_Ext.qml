import QtQuick

// An extra reward of the calendar, whose words keep their colour whatever its state.
CalendarEntry {
    lightsWords: false
}
