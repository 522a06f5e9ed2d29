#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include "engine/Widgets.h"

namespace platform {

class Bridge;
class Part;

// An ordered set of parts, for a Repeater whose delegate has `required property Part row`.
class PartList : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Removes, inserts and moves only what differs, so that the views of the other rows stay.
    void Assign(const QList<Part*>& parts);
    const QList<Part*>& Parts() const { return parts_; }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Part*> parts_;
};

// One node as the views see it. It is a copy, brought up to date between frames, so a view never reads a node that is
// half changed or gone.
class Part : public QObject {
    Q_OBJECT

    // Whether to draw it: it and the groups around it in its panel are active.
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY shownChanged)
    // Whether everything above it is active as well.
    Q_PROPERTY(bool visible MEMBER visible_ NOTIFY shownChanged)
    // Of a sheet: its place among those showing, from 0 at the bottom; -1 while it is not drawn.
    Q_PROPERTY(int depth MEMBER depth_ NOTIFY depthChanged)

    // Of a widget: see ui::Look. `text` is styled text; `fraction` is where `value` lies from `from` to `to`.
    Q_PROPERTY(QString text MEMBER styledText_ NOTIFY changed)
    Q_PROPERTY(QString plainText READ PlainText NOTIFY changed)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY changed)
    Q_PROPERTY(QString picture READ Picture NOTIFY changed)
    Q_PROPERTY(QString tint READ Tint NOTIFY changed)
    Q_PROPERTY(QString state READ State NOTIFY changed)
    Q_PROPERTY(QVariantList values READ Values NOTIFY changed)
    Q_PROPERTY(double value READ Value NOTIFY changed)
    Q_PROPERTY(double from READ From NOTIFY changed)
    Q_PROPERTY(double to READ To NOTIFY changed)
    Q_PROPERTY(double fraction READ Fraction NOTIFY changed)
    Q_PROPERTY(int tone READ Tone NOTIFY changed)
    Q_PROPERTY(bool enabled READ Enabled NOTIFY changed)
    Q_PROPERTY(bool checked READ Checked NOTIFY changed)
    Q_PROPERTY(bool grey READ Grey NOTIFY changed)

    // Of a panel: its view's name and its parts by name. Of a list or a group: its children.
    Q_PROPERTY(QString view READ View CONSTANT)
    Q_PROPERTY(QVariantMap parts READ Parts CONSTANT)
    Q_PROPERTY(platform::PartList* rows READ Rows CONSTANT)
    Q_PROPERTY(int count MEMBER count_ NOTIFY changed)

public:
    Part(Bridge& bridge, ui::Node& node);

    bool IsAlive() const { return node_ != nullptr; }
    void Sync();
    void SetDepth(int depth);
    // The item that draws this part now, if any.
    QQuickItem* DrawnItem() const;

    // What the kit calls: an item says that it draws this part, and passes on the player's input.
    Q_INVOKABLE void attach(QQuickItem* item);
    Q_INVOKABLE bool canUse() const;
    Q_INVOKABLE void tap();
    Q_INVOKABLE void slide(double value);
    Q_INVOKABLE void type(const QString& text);
    Q_INVOKABLE void drag(double deltaX, double deltaY);

Q_SIGNALS:
    void shownChanged();
    void depthChanged();
    void changed();

private:
    template <typename Control, typename Use>
    void Forward(Use use);

    QString PlainText() const { return QString::fromStdString(look_.text); }
    QString Placeholder() const { return QString::fromStdString(look_.placeholder); }
    QString Picture() const { return QString::fromStdString(look_.picture); }
    QString Tint() const { return QString::fromStdString(look_.tint); }
    QString State() const { return QString::fromStdString(look_.state); }
    QVariantList Values() const { return {look_.values.begin(), look_.values.end()}; }
    double Value() const { return look_.value; }
    double From() const { return look_.from; }
    double To() const { return look_.to; }
    double Fraction() const;
    int Tone() const { return static_cast<int>(look_.tone); }
    bool Enabled() const { return look_.enabled; }
    bool Checked() const { return look_.checked; }
    bool Grey() const { return look_.grey; }
    QString View() const;
    QVariantMap Parts();
    PartList* Rows();
    void SyncRows();

    Bridge& bridge_;
    Handle<ui::Node> node_;
    std::uint64_t revision_ = UINT64_MAX;
    ui::Look look_;
    QString styledText_;
    bool shown_ = false;
    bool visible_ = false;
    int depth_ = -1;
    int count_ = 0;
    PartList* rows_ = nullptr;
    QList<QPointer<QQuickItem>> items_;
};

}  // namespace platform
