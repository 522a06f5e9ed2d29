import QtQuick

EnsureGameOver { questionKey: "tx_retire_early" }
