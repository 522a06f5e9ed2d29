import QtQuick

// A day of the calendar.
CalendarEntry {}
