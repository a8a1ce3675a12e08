// Handlers that cannot take the program down: an exception ends the handler and shows the error dialog.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <type_traits>

namespace Guard {

// Runs body; an AppError or any other exception is shown in the standard error dialog over parent and
// ends the body at that point. Whatever the body had already written stays written.
void run(QWidget *parent, const std::function<void()> &body);

inline QWidget *widgetFor(QObject *o)
{
    auto *w = qobject_cast<QWidget *>(o);
    return w ? w->window() : nullptr;
}

} // namespace Guard

// QObject::connect for every handler: the slot (a member function or a callable) runs guarded. A slot may
// take the signal's arguments or none.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection guardedConnect(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    return QObject::connect(sender, signal, receiver, [receiver, slot](auto &&...args) {
        Guard::run(Guard::widgetFor(receiver), [&] {
            if constexpr (std::is_member_function_pointer_v<Slot>) {
                if constexpr (std::is_invocable_v<Slot, Receiver *, decltype(args)...>)
                    std::invoke(slot, receiver, args...);
                else
                    std::invoke(slot, receiver);
            } else {
                if constexpr (std::is_invocable_v<Slot, decltype(args)...>)
                    std::invoke(slot, args...);
                else
                    std::invoke(slot);
            }
        });
    });
}

// The buttons' clicks, each to its handler, guarded: connectClicks(this, {{BitBtn1, &TForm18::BitBtn1Click}}).
template <typename Form>
void connectClicks(Form *form, std::initializer_list<std::pair<QAbstractButton *, void (Form::*)()>> clicks)
{
    for (const auto &[button, handler] : clicks)
        guardedConnect(button, &QAbstractButton::clicked, form, handler);
}
