/*
 * Keeps pictures in a list ordered by last use, with a hash from each key to its list entry.
 * Splicing leaves list iterators valid, so Find can reorder without touching the hash.
 */
#include "platform/window/Pictures.h"

namespace platform {

const QImage* Pictures::Find(const QString& key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found.value());
    return &entries_.front().image;
}

void Pictures::Insert(const QString& key, const QImage& image) {
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        entries_.erase(found.value());
        byKey_.erase(found);
    }
    entries_.push_front({key, image});
    byKey_.insert(key, entries_.begin());
    Trim();
}

// A null picture counts as unshown, with no bytes.
qsizetype Pictures::SpareBytes() const {
    qsizetype bytes = 0;
    for (const Entry& entry : entries_) bytes += Shown(entry) ? 0 : entry.image.sizeInBytes();
    return bytes;
}

// Walks from the oldest. With unshown sizes 60, 30 and 50 and a limit of 100, dropping the 60
// leaves 80 and ends it.
void Pictures::TrimTo(qsizetype bytes) {
    qsizetype spare = SpareBytes();
    for (auto entry = entries_.end(); entry != entries_.begin() && spare > bytes;) {
        if (Shown(*--entry)) continue;
        spare -= entry->image.sizeInBytes();
        byKey_.remove(entry->key);
        entry = entries_.erase(entry);
    }
}

}  // namespace platform
