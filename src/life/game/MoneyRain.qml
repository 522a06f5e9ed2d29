import QtQuick

View {
    id: view

    CoinRain {
        progress: view.panel.shower.value
        coins: ({ Light: 8, Steady: 20, Heavy: 44 })[view.panel.shower.state] ?? 0
    }
}
