#pragma once
// The box that asks the developer what to do about a failed internal check: "Arrêter (INT3)"
// (break into an attached debugger), "Continuer", or "Tjs ignorer" (after a confirmation).
//
// The box itself is a replaceable procedure: by default a QMessageBox with the given button
// captions when a screen is there to show it, otherwise (no QApplication, another thread, the
// offscreen or minimal platform) a headless answer: "No" for a question, "OK" otherwise, so an
// unattended run continues. Other threads are not suspended while the box is open (no portable
// way exists); only the nesting count of decision boxes is kept.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

// Flags and answers of the message boxes, with the usual values.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_ICONERROR = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_TASKMODAL = 0x2000;
inline constexpr uint32_t MB_MASQUE_BOUTONS = 0xF;

inline constexpr int32_t IDOK = 1;
inline constexpr int32_t IDCANCEL = 2;
inline constexpr int32_t IDABORT = 3;
inline constexpr int32_t IDRETRY = 4;
inline constexpr int32_t IDIGNORE = 5;
inline constexpr int32_t IDYES = 6;
inline constexpr int32_t IDNO = 7;
inline constexpr int32_t IDCLOSE = 8;
inline constexpr int32_t IDHELP = 9;
inline constexpr int32_t IDTRYAGAIN = 10;
inline constexpr int32_t IDCONTINUE = 11;

// Captions by button identifier 1 to 11; an empty caption keeps the standard one.
struct TypeNomsBoutons
{
    std::array<QString, 11> Nom;
    QString& operator[](int32_t AIdentifiant) { return Nom.at(static_cast<size_t>(AIdentifiant - 1)); }
    const QString& operator[](int32_t AIdentifiant) const { return Nom.at(static_cast<size_t>(AIdentifiant - 1)); }
};

using TProcBoiteMessage =
    std::function<int32_t(const QString& ACaption, const QString& ATexte, uint32_t AFlags, const TypeNomsBoutons& ANoms)>;

// Replaces the box (an empty procedure puts the default back); answers the previous one.
TProcBoiteMessage DefinirProcBoiteMessage(TProcBoiteMessage AProc);
// Replaces the debugger detection (an empty procedure puts the default back).
void DefinirDetectionDebogueur(std::function<bool()> AProc);

// Shows a task-modal box with the given captions and answers the button identifier.
int32_t BoiteMessageAvecBoutons(const QString& ACaption, const QString& ATexte, uint32_t AFlags,
                                const TypeNomsBoutons& ANoms);
int32_t BoiteMessage(const QString& ACaption, const QString& ATexte, uint32_t AFlags);

enum : int32_t
{
    ADB_Continuer = 0,
    ADB_Arreter = 1,
    ADB_ToujoursIgnorer = 2,
};
// The decision box: 0 continue, 1 break (only when a debugger is attached), 2 always ignore.
int32_t DemanderActionDebogage(const QString& ACaption, const QString& ATexte, const QString& AConfirmation);
// How many decision boxes are open on this process.
int32_t NiveauBoitesDebogage();

// Whether a debugger traces the process.
bool DebogueurPresent();
// Stops in the attached debugger (a trap signal); nothing without a debugger.
void PointArretDebogueur();

} // namespace orv
