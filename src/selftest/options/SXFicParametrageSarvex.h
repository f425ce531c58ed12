#pragma once
// TSXFicheParametrageSarvex: the developer options window. It lists the options of one option
// wrapper in four columns (path, description, type, value; a value that is not its default in
// bold), lets the developer choose among several wrappers by their option sets' names, edit an
// option (a double-click: a Boolean is toggled, any other kind asked in the input dialog of
// FrameSaisieDiverse.h), reset the selected options or all of them, and save or delete the
// wrapper's option file. Typing in the list goes to the first path at or after the text typed.
//
// Modeless (OuvrirOptionsDynamiques) it owns its wrappers and writes every change back into the
// records at once; modal (Executer) it changes the wrappers' trees only, and its caller writes
// them back when it answers mrOk. The column widths stay for the process and the placement is
// kept in the settings store.
//
//   OuvrirOptionsDynamiques(std::move(wrappers), QStringLiteral("Options dynamiques"), true);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "core/objet/IPtr.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <QFont>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;

namespace orv {

class TOptionsWrapper;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXSkinListe;
class TSXSkinPopupMenu;
struct IOptionSaisiesDiverses;

class TSXFicheParametrageSarvex : public TSXSkinFormArrondie
{
public:
    explicit TSXFicheParametrageSarvex(QWidget* AParent = nullptr);
    ~TSXFicheParametrageSarvex() override;

    // The wrapper is told this window as its input service and listed; a modeless window owns
    // it (AjouterOptionsWrapperPossede), a modal one only lists it.
    void AjouterOptionsWrapper(TOptionsWrapper* AOptionsWrapper);
    void AjouterOptionsWrapperPossede(Possede<TOptionsWrapper> AOptionsWrapper);
    // The list's row count, from the chosen wrapper's number of options.
    void Actualiser();
    void SetAvecDemo(bool AAvecDemo);
    // Modeless: owns its wrappers, writes back at once, frees itself when closed.
    void SetNonModale();
    bool EstNonModale() const { return FEstNonModale; }
    // Shows the window modally: its modal result (mrOk by "Ok", mrCancel otherwise).
    int32_t Executer();

    // Asks a new value of the property through the input dialog, with the names of its values
    // or members; true when one was entered.
    bool SaisirUneValeurPropriete(TypeValeurProp& AValeur, const QString& ATitre, const QStringList& AListeValeurs,
                                  QObject* AParent);

    // The chosen wrapper (nothing before the window is shown).
    TOptionsWrapper* OptionsCourantes() const;
    int NombreOptionsWrappers() const { return int(FListOptions.size()); }
    // The row of the list (from 1) of an option path, 0 when absent.
    int LigneOption(const QString& AChemin) const;
    // The font a row of data (from 1) is drawn in: bold when its value is not its default.
    QFont PoliceLigne(int ALigne) const;
    // The row the typed text leads to: the first path at or after it, letter case ignored;
    // past the last row when none is.
    int32_t LigneRecherchee(const QString& ATexte) const;

    // The actions of the controls.
    void EditerLigne(int ALigne);
    void ValeurParDefautSelection();
    void ValeursParDefaut();
    void Sauvegarder();
    void SupprimerSauvegarde();
    void Exemple();

    TSXSkinListe* ListeParam = nullptr;
    QWidget* PanelChoix = nullptr;
    TSXbsSkinComboBox* ComboOptions = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnDemo = nullptr;
    TSXbsSkinButton* BtnValeursParDefaut = nullptr;
    TSXbsSkinButton* BtnSave = nullptr;
    TSXbsSkinButton* SXbsSkinButton1 = nullptr;
    TSXSkinPopupMenu* PopUpListe = nullptr;
    QAction* CmdValeurParDefaut = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void DefinirColonnes();
    void ChoixChange();
    void Elargir();
    void Fermer(int32_t AResultat);
    // After a change of the chosen wrapper's trees: the records take them (modeless), the rows
    // are drawn again.
    void ApresModification();
    void RestaurerPlacement();
    void SauverPlacement();
    void Alerter(const QString& AMessage);

    bool FEstNonModale = false;
    bool FMontree = false;
    int32_t FModalResult = 0;
    std::vector<TOptionsWrapper*> FListOptions;
    std::vector<Possede<TOptionsWrapper>> FPossedes;
    IPtr<IOptionSaisiesDiverses> FSaisie;
    QString FChoix;
};

// A window of the class made through the skin manager (given its forms' skin data), else a
// plain one.
Possede<TSXFicheParametrageSarvex> CreerFicheParametrageSarvex(QWidget* AParent = nullptr);

// The window, modeless, over these wrappers (it owns them from now on) under ATitre, with the
// "Exemple" button when AAvecDemo; the window (it frees itself when closed).
TSXFicheParametrageSarvex* OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers,
                                                   const QString& ATitre, bool AAvecDemo, QWidget* AParent = nullptr);

} // namespace orv
