#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <list>

namespace platform {

// The pictures drawn so far, each under its name, colouring and size in pixels. A picture that an item shows costs
// nothing more here. Of the others, those of panels that have closed, it keeps the most recently used up to an
// allowance, so that a panel that opens again shows its pictures at once without every panel ever opened being kept.
class Pictures {
public:
    explicit Pictures(qsizetype spareBytes) : spareBytes_(spareBytes) {}

    // Null if it has none. The picture is good until the next change to the cache.
    const QImage* Find(const QString& key);
    void Insert(const QString& key, const QImage& image);
    // Forgets the least recently used of the pictures that nobody shows, until those left fit into the allowance.
    void Trim() { TrimTo(spareBytes_); }
    // Forgets every picture that nobody shows, as at a change of scene.
    void ForgetUnshown() { TrimTo(0); }

    // The bytes of the pictures that nobody shows.
    qsizetype SpareBytes() const;
    qsizetype Count() const { return byKey_.size(); }

private:
    struct Entry {
        QString key;
        QImage image;
    };

    // Whether an item holds the picture, which it then shares with the cache.
    static bool Shown(const Entry& entry) { return !entry.image.isNull() && !entry.image.isDetached(); }
    void TrimTo(qsizetype bytes);

    qsizetype spareBytes_;
    std::list<Entry> entries_;  // the most recently used first
    QHash<QString, std::list<Entry>::iterator> byKey_;
};

}  // namespace platform
