import QtQuick

View {
    CoinRain {
        progress: panel.shower.value
        coins: ({ Light: 8, Steady: 20, Heavy: 44 })[panel.shower.state] ?? 0
    }
}
