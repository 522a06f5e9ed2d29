#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// A small map that keeps its entries in the order they were added. Adding or erasing invalidates references into it.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    auto find(const Key& key) { return begin() + IndexOf(key); }
    auto find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return find(key) != end(); }
    const Value& at(const Key& key) const { return entries.at(static_cast<std::size_t>(IndexOf(key))).second; }

    Value& operator[](const Key& key) { return emplace(key, Value{}).first->second; }
    // Leaves an entry that is already there as it is.
    auto emplace(const Key& key, Value value) {
        const bool isNew = !contains(key);
        if (isNew) entries.emplace_back(key, std::move(value));
        return std::pair(find(key), isNew);
    }
    void erase(const Key& key) {
        if (contains(key)) entries.erase(find(key));
    }
    void clear() { entries.clear(); }

private:
    std::ptrdiff_t IndexOf(const Key& key) const {
        return std::find_if(begin(), end(), [&key](const Entry& entry) { return entry.first == key; }) - begin();
    }

    std::vector<Entry> entries;
};
