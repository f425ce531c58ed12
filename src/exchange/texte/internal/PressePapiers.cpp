/*
 * Reads and writes the clipboard's text, both through one lookup that gives null when there is no
 * clipboard.
 */
#include "exchange/texte/internal/PressePapiers.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orv {

namespace {

QClipboard* PressePapiers()
{
    // QGuiApplication::clipboard() needs a GUI application; the cast gives null for a plain
    // QCoreApplication and for no application.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr ? QGuiApplication::clipboard()
                                                                                 : nullptr;
}

} // namespace

QString LireTextePressePapiers()
{
    QClipboard* pressePapiers = PressePapiers();
    return pressePapiers != nullptr ? pressePapiers->text() : QString();
}

void EcrireTextePressePapiers(const QString& ATexte)
{
    if (QClipboard* pressePapiers = PressePapiers())
        pressePapiers->setText(ATexte);
}

} // namespace orv
