#include "platform/window/Art.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>
#include <utility>

#include "platform/window/Pacing.h"
#include "platform/window/Pictures.h"

namespace platform {
namespace {

// Enough for the pictures of the last few panels that closed.
constexpr qsizetype kSpareBytes = 4 << 20;

QString contentFolder;
// An item has let go of its picture since the window last synced. The pixels stay shared with its paint node until
// that sync lets go of the node, or of the item's node once the item is gone, and only then can they be trimmed.
bool letGo = false;
// Marks a window whose syncs trim the cache.
constexpr char kTrimsPictures[] = "trimsPictures";

Pictures& Cache() {
    static Pictures pictures(kSpareBytes);
    return pictures;
}

void Recolour(QImage& image, bool grey, const QColor& tint) {
    const QRgb factor = tint.isValid() ? tint.rgb() : qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
            const QRgb colour = grey ? qRgb(qGray(*pixel), qGray(*pixel), qGray(*pixel)) : *pixel;
            *pixel = qRgba(qRed(colour) * qRed(factor) / 255, qGreen(colour) * qGreen(factor) / 255,
                           qBlue(colour) * qBlue(factor) / 255, qAlpha(*pixel));
        }
    }
}

}  // namespace

Art::Art(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Art::changed, this, &Art::polish);
    connect(this, &Art::widthChanged, this, &Art::polish);
    connect(this, &Art::heightChanged, this, &Art::polish);
    connect(this, &Art::visibleChanged, this, &Art::polish);
    connect(this, &Art::visibleChanged, this, &Art::LetGoIfHidden);
}

Art::~Art() {
    image_ = {};
    letGo = true;
}

void Art::SetContentFolder(const QString& folder) {
    contentFolder = folder;
}

void Art::ForgetUnshownPictures() {
    Cache().ForgetUnshown();
}

qsizetype Art::SparePictureBytes() {
    return Cache().SpareBytes();
}

void Art::LetGoIfHidden() {
    if (isVisible() || image_.isNull()) return;
    // Its pixels stay in the cache while there is room for them, and the paint node lets go of its texture.
    image_ = {};
    letGo = true;
    update();
}

void Art::LetGoOfWhatItShowed() {
    letGo = letGo || !image_.isNull();
}

void Art::TrimAfterSyncs() {
    QQuickWindow* window = this->window();
    if (!window || window == trimming_) return;
    trimming_ = window;
    if (window->property(kTrimsPictures).toBool()) return;
    window->setProperty(kTrimsPictures, true);
    // The GUI thread waits while the window syncs, so the cache may be trimmed from the thread that renders.
    connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [] {
            if (std::exchange(letGo, false)) Cache().Trim();
        },
        Qt::DirectConnection);
}

void Art::updatePolish() {
    if (!isVisible()) return;
    TrimAfterSyncs();
    const QSize pixels = (size() * density_).toSize();
    const QString key = QString("%1 %2 %3x%4 %5%6%7")
                            .arg(path_, tint_)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(grey_)
                            .arg(mirrored_)
                            .arg(cover_);

    if (const QImage* cached = Cache().Find(key)) {
        LetGoOfWhatItShowed();
        image_ = *cached;
    } else if (!pacing::MayMake() && (!image_.isNull() || !drawn_ || !InSight())) {
        // What it showed stays until then. A first opening is spread over frames, but a picture that comes back in
        // sight after the cache let go of it has nothing to show meanwhile, and so is made at once.
        pacing::Later(this, "redraw");
        return;
    } else {
        const pacing::Spending spending;
        LetGoOfWhatItShowed();
        image_ = Render(pixels);
        Cache().Insert(key, image_);
    }
    drawn_ = drawn_ || !image_.isNull();
    update();
}

bool Art::InSight() const {
    return mapRectToScene(boundingRect()).intersects(QRectF(QPointF(), window()->size()));
}

QImage Art::Render(QSize pixels) const {
    if (path_.isEmpty() || pixels.isEmpty()) return {};
    QSvgRenderer svg(contentFolder + "/" + path_ + ".svg");  // warns if there is no such picture
    if (!svg.isValid()) return {};

    const QSizeF drawn =
        svg.viewBoxF().size().scaled(pixels, cover_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QSizeF spare = QSizeF(pixels) - drawn;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        svg.render(&painter, QRectF(QPointF(spare.width() / 2, cover_ ? spare.height() : spare.height() / 2), drawn));
    }
    if (grey_ || !tint_.isEmpty()) Recolour(image, grey_, QColor(tint_));
    return mirrored_ ? image.mirrored(true, false) : image;
}

QSGNode* Art::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    delete old;
    if (image_.isNull()) return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image_));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image_.rect());
    node->setRect(boundingRect());
    return node;
}

}  // namespace platform
