#pragma once
// TFicheEditionIdentite: what the identity editing dialogs of students and teachers share. The
// dialog edits a private copy of one person's record in rows of labelled fields: civility, names,
// birth date, e-mail, postal address with the "..." buttons of the editable lists, telephones and
// the consent to SMS, then "Annuler" and "Valider". Each kind builds its rows in its own order with
// the steps below, adds its own fields, fills and shows its lists, and checks and saves its record;
// "Valider" tells the values refused before sending and the services' refusals after, in one alert.
//
//   class TFicheEditionEssai : public TFicheEditionIdentite { ... CreerNoms(30); CreerEmail(); ... };
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinDateEdit;
class TSXbsSkinEdit;
class TSXbsSkinMaskEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
struct TBilanIdentite;
class TDateTime;
struct IMondeIdentitePersonnes;
struct TypeAdresse;
struct TypeTelephone;
enum class TypeListeEditable : uint8_t;
enum class TypePersonneIdentite : uint8_t;

// The dialog's layout: client size, rows, label and field columns.
struct TypeDispositionEditionIdentite
{
    int Largeur = 500;
    int Hauteur = 444;
    // The panel of the fields, above the buttons or under them too.
    int HauteurPanneau = 444;
    int Marge = 8;
    int HauteurLigne = 19;
    int Pas = 21;
    int LargeurLabel = 140;
    int LargeurChamp = 300;
    int LargeurBouton = 20;
    int LargeurBoutonValider = 90;
};

// The fields of the copy both kinds of records have, where the shared controls write.
struct TypeChampsEditionIdentite
{
    uint32_t* NumeroCivilite = nullptr;
    QString* Nom = nullptr;
    QString* NomJF = nullptr;
    QString* Prenom = nullptr;
    TDateTime* DateNaissance = nullptr;
    QString* Email = nullptr;
    TypeAdresse* Adresse = nullptr;
    TypeTelephone* Telephone = nullptr;
    bool* AvecReceptionSMS = nullptr;
};

// When the current display and its list are shown again: after a validated save, or whatever the
// way out of the dialog.
enum class TypeRafraichissementIdentite : uint8_t { ApresEnregistrement, ALaFermeture };

class TFicheEditionIdentite : public TSXSkinFormArrondie
{
public:
    ~TFicheEditionIdentite() override;

    // Shows the dialog modally; true when validated.
    bool Executer();

    // ---- what the controls' events run (public so that tests reach them)
    void BtnValiderClick();
    void BtnAnnulerClick();

    QWidget* PanelIdentite = nullptr;
    TSXbsSkinComboBox* CBCivilite = nullptr;
    TSXbsSkinEdit* EditNom = nullptr;
    TSXbsSkinEdit* EditNomJF = nullptr;
    TSXbsSkinEdit* EditPrenoms = nullptr;
    TSXbsSkinDateEdit* EditDateNaissance = nullptr;
    TSXbsSkinEdit* EditEmail = nullptr;
    TSXbsSkinEdit* EditAdresse[4] = {};
    TSXbsSkinMaskEdit* EditCodePostal = nullptr;
    TSXbsSkinComboBox* CBVille = nullptr;
    TSXFlatBoutonImage* BtnVille = nullptr;
    TSXbsSkinComboBox* CBProvince = nullptr;
    TSXFlatBoutonImage* BtnProvince = nullptr;
    TSXbsSkinComboBox* CBNumPays = nullptr;
    TSXFlatBoutonImage* BtnNumPays = nullptr;
    TSXbsSkinEdit* EditTelephone = nullptr;
    TSXbsSkinMaskEdit* EditTelephonePortIndicatif = nullptr;
    TSXbsSkinEdit* EditTelephonePort = nullptr;
    TSXSkinCheckBox* CheckBoxSMS = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

protected:
    // AMonde outlives the dialog; AChamps point into the kind's copy, which outlives it too.
    TFicheEditionIdentite(QWidget* AParent, const QString& AClasse, const TypeDispositionEditionIdentite& ADisposition,
                          IMondeIdentitePersonnes& AMonde, TypePersonneIdentite AGenre,
                          TypeRafraichissementIdentite ARafraichissement);

    // ---- the kind's record
    void AffecterChamps(const TypeChampsEditionIdentite& AChamps) { FChamps = AChamps; }
    virtual QString NomPersonne(uint32_t ANumero) = 0;
    // The connected user may change persons of the kind.
    virtual bool DroitModification() = 0;
    // The values the services would refuse, one line each (the copy trimmed on the way).
    virtual QStringList Preparer() = 0;
    virtual TBilanIdentite Enregistrer() = 0;
    virtual void RemplirListes() = 0;
    virtual void Reafficher() = 0;
    // After the mobile number or the e-mail changed: the consents they allow.
    virtual void ActualiserCases() = 0;

    // ---- the rows, built from the top in the order of the calls
    // A labelled row: ALibelle left, AChamp in the field column, AChamp's own width or the field's.
    void Ligne(const QString& ALibelle, QWidget* AChamp, int ALargeur = 0);
    // The "..." button at the right of the last row.
    TSXFlatBoutonImage* Bouton3Points(const char* ANom, const QString& AHint);
    TSXbsSkinEdit* Edit(const char* ANom, int ALongueur);
    // The civility, the name, the maiden name and the first names.
    void CreerNoms(int ALongueurPrenoms);
    void CreerDateNaissance();
    void CreerEmail();
    // The four address lines, the postal code, the town, the province (Italian distribution only)
    // and the country, each list with its "..." button (the town's hint the kind's).
    void CreerAdresse(const QString& AHintVille);
    // The telephone, the mobile with its prefix and the consent to SMS on the mobile's row.
    void CreerTelephones();
    void CreerBoutons();
    // The next row's top; a kind places a control of its own there.
    int& Y() { return FY; }
    int XChamp() const;
    const TypeDispositionEditionIdentite& Disposition() const { return FDisposition; }

    // ---- the kind's shared steps
    // Nothing is written while the fields are shown or while an in-place input is ended.
    bool IgnorerChangement();
    // The caption, the panel shown with a person and enabled with the right to change, the lists
    // and the fields.
    void Actualiser();
    void RemplirListesCommunes();
    // The shared text fields from the copy.
    void AfficherChampsCommuns();
    // A "..." button's editable list, the chosen entry into AChamp, the lists and fields again.
    void EditerListe(TypeListeEditable AListe, uint32_t* AChamp);

    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

    IMondeIdentitePersonnes& FMondeIdentite;
    uint32_t FNumero = 0;
    bool OnActualise = false;

private:
    void Fermer(bool AValide);
    // The refusal of a birth date typed only in part; empty when the field holds a date or none.
    QString RefusDateIncomplete() const;

    const TypeDispositionEditionIdentite FDisposition;
    const TypePersonneIdentite FGenre;
    const TypeRafraichissementIdentite FRafraichissement;
    TypeChampsEditionIdentite FChamps;
    int FY = 0;
    bool FValide = false;
};

} // namespace orv
