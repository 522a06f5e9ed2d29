#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace platform {

// Draws one of the content's SVG pictures, sharp at the size it has on the screen. Views use it through Picture.qml.
class Art : public QQuickItem {
    Q_OBJECT

    Q_PROPERTY(QString path MEMBER path_ NOTIFY changed)
    Q_PROPERTY(bool grey MEMBER grey_ NOTIFY changed)
    // Multiplied into the picture; empty for none.
    Q_PROPERTY(QString tint MEMBER tint_ NOTIFY changed)
    Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY changed)
    // Fills the item, cropping the sides or the top, where it would otherwise be fitted inside.
    Q_PROPERTY(bool cover MEMBER cover_ NOTIFY changed)
    // Screen pixels to a unit.
    Q_PROPERTY(double density MEMBER density_ NOTIFY changed)

public:
    explicit Art(QQuickItem* parent = nullptr);
    ~Art() override;

    static void SetContentFolder(const QString& folder);
    // Lets go of the pictures that no item shows, as at a change of scene.
    static void ForgetUnshownPictures();
    // The bytes of the pictures that the cache keeps for no item.
    static qsizetype SparePictureBytes();

Q_SIGNALS:
    void changed();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    Q_INVOKABLE void redraw() { updatePolish(); }
    // A hidden picture keeps no pixels of its own.
    void LetGoIfHidden();
    // Before it shows another picture: the one it showed may be left to the cache once the paint node lets go of it.
    void LetGoOfWhatItShowed();
    // The pixels that an item lets go of are free once its window has synced: each sync of the window trims.
    void TrimAfterSyncs();
    // Whether it lies within the window, where a sheet that has not come in yet does not.
    bool InSight() const;
    QImage Render(QSize pixels) const;

    QString path_;
    QString tint_;
    bool grey_ = false;
    bool mirrored_ = false;
    bool cover_ = false;
    double density_ = 1;
    QImage image_;
    // Whether it has shown a picture before.
    bool drawn_ = false;
    QPointer<QQuickWindow> trimming_;
};

}  // namespace platform
