#pragma once
// TDesactivationFenetres: while it lives, every other enabled top-level window of the
// application is disabled, so the user cannot act elsewhere while a waiting window is up. Its
// destruction enables them again, whether the waiting window was hidden, destroyed, or left by
// an exception.
//
//   std::optional<TDesactivationFenetres> desactivation;
//   desactivation.emplace(this);   // on showing
//   desactivation.reset();         // on hiding

#include <QList>
#include <QPointer>
#include <QWidget>

namespace orv {

class TDesactivationFenetres
{
public:
    // AGardee: the window that stays enabled.
    explicit TDesactivationFenetres(QWidget* AGardee);
    ~TDesactivationFenetres();
    TDesactivationFenetres(const TDesactivationFenetres&) = delete;
    TDesactivationFenetres& operator=(const TDesactivationFenetres&) = delete;

    int NombreFenetres() const { return int(FFenetres.size()); }

private:
    QList<QPointer<QWidget>> FFenetres; // those it disabled; a window freed meanwhile is skipped
};

} // namespace orv
