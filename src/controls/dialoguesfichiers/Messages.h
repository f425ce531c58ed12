/*
 * Gathers the captions in inline functions, so that the header can be included in several sources
 * and each call returns a ready QString.
 */
#pragma once
// The texts of the file and folder dialogs.

#include <QString>

namespace orv::dialoguesfichiers {

inline QString MsgParametres() { return QStringLiteral("Paramètres"); }
// Box 3 starts as "Parametre 3", until the caller or a derived dialog gives it a real caption.
inline QString MsgParametreNumero(int ANumero) { return QStringLiteral("Parametre %1").arg(ANumero); }
inline QString MsgBaseACompacter() { return QStringLiteral("Base à compacter"); }
inline QString MsgParcourir() { return QStringLiteral("Parcourir"); }
inline QString MsgAvecLesPhotos() { return QStringLiteral("Avec les photos"); }
inline QString MsgAvecLesLettresTypes() { return QStringLiteral("Avec les lettres types"); }
inline QString MsgAvecLesArchives() { return QStringLiteral("Avec les courriers archivés"); }
inline QString MsgAvecLesDocsJoints() { return QStringLiteral("Avec les documents joints"); }
inline QString MsgOptionsDeCompactage() { return QStringLiteral("Options de compactage"); }
inline QString MsgNePasToucher() { return QStringLiteral("NE PAS TOUCHER"); }
// On a button, Qt takes the ampersand as the mark of a shortcut: the C is underlined and Alt+C
// presses it.
inline QString MsgChoisir() { return QStringLiteral("&Choisir"); }

} // namespace orv::dialoguesfichiers
