/*
 * Settles which view a panel shows, and brings a sheet to the front whenever it is activated.
 */
#include "engine/Panel.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/Runtime.h"

namespace ui {

Panel::Panel(Node* parent, std::string name, View view) : Node(parent, std::move(name)), view_(std::move(view.name)) {}

std::string Panel::ViewName() const {
    if (!view_.empty()) return view_;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string className = demangled.get();
    // Drops the namespaces: "ui::Dialog" gives "Dialog". Without a colon rfind gives npos, and
    // npos + 1 wraps to 0, which keeps the whole name.
    return className.substr(className.rfind(':') + 1);
}

Sheet::Sheet(Node* parent, std::string name, View view) : Panel(parent, std::move(name), std::move(view)) {
    SetActive(false);
}

void Sheet::OnActivated() {
    engine::Runtime::Current().Sheets().Raise(*this);
    MarkChanged();
}

}  // namespace ui
