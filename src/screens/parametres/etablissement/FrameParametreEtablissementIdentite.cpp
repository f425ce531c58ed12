/*
 * Builds a page of read-only fields and lets each be edited through an editor laid over it. A
 * click or a call reaches EditerChamp, which takes the stored value, waits for the input to end,
 * sends a changed value through Envoyer, reloads the page, then calls itself for the next field in
 * ChampsIdentite. The kind takes a parallel path, from the combo or its button to EnvoyerGenre,
 * then a refill of the combo. Both paths display what the world returns after the write, not what
 * was entered. The widgets must exist before the first InitialiserInfosEtablissement, and Genres
 * must stay in step with the combo's rows.
 */
#include "screens/parametres/etablissement/FrameParametreEtablissementIdentite.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/editioncellule/ToucheValidation.h"
#include "controls/listes/SaisieDynamique.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/etablissements/Etablissement.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/etablissement/MondeEtablissement.h"
#include "screens/parametres/etablissement/TextesEtablissement.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "storage/referentiel/ServicesReferentiel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <map>

namespace orv {

namespace {

using TypeChampIdentite = TFrameParametreEtablissementIdentite::TypeChamp;

// The fields in tab order, with their labels.
struct TDescriptionChampIdentite
{
    // Key into the Champs map and argument of LongueurMax, ValeurStockee and Envoyer.
    TypeChampIdentite Champ;
    // Qt object name given to the line edit.
    const char* Nom;
    // UTF-8 text, read with fromUtf8 because of its accents; empty for the second address line,
    // which continues the first.
    const char* Libelle;
};

// The order drives both the rows of the grid and the field that Enter or Tab opens next, so moving
// an entry changes both.
constexpr std::array<TDescriptionChampIdentite, 8> ChampsIdentite{{
    {TypeChampIdentite::Nom, "EditNomEtab", "Nom :"},
    {TypeChampIdentite::Numero, "EditNumero", "N° Identification :"},
    {TypeChampIdentite::Adresse1, "EditAdresse1", "Adresse :"},
    {TypeChampIdentite::Adresse2, "EditAdresse2", ""},
    {TypeChampIdentite::CodePostal, "EditCodePostal", "Code Postal :"},
    {TypeChampIdentite::Ville, "EditVille", "Ville :"},
    {TypeChampIdentite::TelSecretariat, "EditTelSecretariat", "Tél. Secrétariat :"},
    {TypeChampIdentite::Fax, "EditFax", "Fax :"},
}};

// The first line of a stored address, without its padding nor control characters.
QString LigneAdresse1(const QString& AAdresse)
{
    // The stored address is a single string: characters 0 to 39 are the first line, the rest is
    // the second. A shorter string is taken whole.
    QString ligne = AAdresse.left(TFrameParametreEtablissementIdentite::LongueurLigneAdresse);
    // Drops trailing characters up to and including the space, which covers tabs and line ends
    // too. "12 rue des Lilas" padded to 40 comes back as its 16 characters; a line of spaces only
    // becomes empty.
    while (!ligne.isEmpty() && ligne.back() <= QLatin1Char(' '))
        ligne.chop(1);
    return ligne;
}

QString LigneAdresse2(const QString& AAdresse)
{
    // An address of 40 characters or fewer gives an empty second line. Nothing is trimmed here,
    // unlike the first line.
    return AAdresse.mid(TFrameParametreEtablissementIdentite::LongueurLigneAdresse);
}

// Gives the text both shown in a field and used as the editor's starting value, so that comparing
// the two tells whether the user changed something.
QString ValeurStockee(const TypeEtablissement& AEtab, TypeChampIdentite AChamp)
{
    switch (AChamp) {
    case TypeChampIdentite::Nom: return AEtab.Nom;
    case TypeChampIdentite::Numero: return AEtab.NumeroRNE;
    case TypeChampIdentite::Adresse1: return LigneAdresse1(AEtab.Adresse);
    case TypeChampIdentite::Adresse2: return LigneAdresse2(AEtab.Adresse);
    case TypeChampIdentite::CodePostal: return AEtab.CP;
    case TypeChampIdentite::Ville: return AEtab.Ville;
    case TypeChampIdentite::TelSecretariat: return AEtab.TelSecretariat;
    case TypeChampIdentite::Fax: return AEtab.Fax;
    }
    // Reached only by a value outside the enumerators, since each of the eight has its own case.
    return {};
}

// Shared by the combo and the chooser, so that a kind without a label reads the same in both.
QString LibelleGenre(const TGenreEtablissementAffiche& AGenre)
{
    return AGenre.Libelle.isEmpty() ? textesetablissement::Aucun() : AGenre.Libelle;
}

} // namespace

// State of the page. The widgets pointed to are children of the page, so Qt deletes them with it
// and these pointers own nothing.
struct TFrameParametreEtablissementIdentite::TPrive
{
    explicit TPrive(IMondeEtablissement& AMonde) : Monde(AMonde) {}

    IMondeEtablissement& Monde;
    // Read once by the constructor and used for every later read and write; reloading the page
    // does not ask again which establishment is the main one.
    uint32_t FNumeroEtablissement = 0;
    // Filled once by the constructor with an entry for each row of ChampsIdentite.
    std::map<TypeChamp, QLineEdit*> Champs;
    QComboBox* CBTypeEtablissement = nullptr;
    QToolButton* BtnTypeEtablissement = nullptr;
    QPushButton* BtnTransfert = nullptr;
    // The kinds in label order, as the combo lists them.
    std::vector<TGenreEtablissementAffiche> Genres;
    // True while the combo is being refilled; GenreChoisiDansCombo ignores a selection reported
    // meanwhile, so that filling the list cannot write a kind.
    bool Remplissage = false;
};

TFrameParametreEtablissementIdentite::TFrameParametreEtablissementIdentite(QWidget* AProprietaire,
                                                                           IMondeEtablissement& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), F(FairePossede<TPrive>(AMonde))
{
    move(0, 0);
    QVBoxLayout* disposition =
        DisposerPageParametres(*this, NomClasse, {780, 480}, textesetablissement::TitreIdentite());
    auto* grille = new QGridLayout();
    int ligne = 0;
    // Row numbers are counted by hand because the kind's row is slipped in: name on 0, number on
    // 1, kind on 2, first address line on 3.
    for (const TDescriptionChampIdentite& d : ChampsIdentite) {
        auto* champ = new QLineEdit(this);
        champ->setObjectName(QString::fromLatin1(d.Nom));
        // The field shows its value; typing goes through the in-place editor over it.
        champ->setReadOnly(true);
        // Without focus the field takes no keys of its own; keyboard input belongs to the editor
        // opened over it.
        champ->setFocusPolicy(Qt::NoFocus);
        // Mouse clicks on the field arrive in eventFilter of the page, which opens the editor.
        champ->installEventFilter(this);
        F->Champs[d.Champ] = champ;
        grille->addWidget(new QLabel(QString::fromUtf8(d.Libelle), this), ligne, 0);
        // Spans columns 1 and 2, so that the field ends level with the "..." button that occupies
        // column 2 on the kind's row.
        grille->addWidget(champ, ligne, 1, 1, 2);
        ++ligne;
        if (d.Champ == TypeChamp::Numero) {
            champ->setToolTip(textesetablissement::HintNumero());
            // The kind follows the identification number.
            grille->addWidget(new QLabel(QStringLiteral("Type :"), this), ligne, 0);
            F->CBTypeEtablissement = new QComboBox(this);
            F->CBTypeEtablissement->setObjectName(QStringLiteral("CBTypeEtablissement"));
            grille->addWidget(F->CBTypeEtablissement, ligne, 1);
            F->BtnTypeEtablissement = new QToolButton(this);
            F->BtnTypeEtablissement->setObjectName(QStringLiteral("BtnTypeEtablissement"));
            F->BtnTypeEtablissement->setText(QStringLiteral("..."));
            grille->addWidget(F->BtnTypeEtablissement, ligne, 2);
            ++ligne;
        }
    }
    grille->setColumnStretch(1, 1);
    disposition->addLayout(grille);
    F->BtnTransfert = new QPushButton(textesetablissement::TransfertDonnees(), this);
    F->BtnTransfert->setObjectName(QStringLiteral("BtnTransfert"));
    F->BtnTransfert->hide();
    disposition->addStretch(1);

    // Out of the Tab chain: Tab in a field's editor goes on to the next field.
    F->CBTypeEtablissement->setFocusPolicy(Qt::ClickFocus);
    F->BtnTypeEtablissement->setFocusPolicy(Qt::ClickFocus);
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so selecting the
    // stored kind in code sends nothing.
    QObject::connect(F->CBTypeEtablissement, &QComboBox::activated, this, [this](int A) { GenreChoisiDansCombo(A); });
    QObject::connect(F->BtnTypeEtablissement, &QToolButton::clicked, this, [this] { ChoisirGenre(); });

    // Must come before the first load, which looks the establishment up by this number. That load
    // comes last because it touches every field, the combo and the button.
    F->FNumeroEtablissement = F->Monde.NumeroEtablissementPrincipal();
    InitialiserInfosEtablissement();
}

// Defined here, where TPrive is complete; the header only declares it.
TFrameParametreEtablissementIdentite::~TFrameParametreEtablissementIdentite() = default;

// Registers a factory under the class name. The factory keeps a reference to the world, which must
// therefore live as long as the factory can be called.
void TFrameParametreEtablissementIdentite::Enregistrer(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFrameParametreEtablissementIdentite>(AProprietaire, AMonde);
    });
}

QLineEdit* TFrameParametreEtablissementIdentite::Champ(TypeChamp AChamp) const
{
    // Looks up without inserting, so a value that is no field gives null and leaves the map
    // unchanged; EditerChamp tests for that null.
    const auto it = F->Champs.find(AChamp);
    return it == F->Champs.end() ? nullptr : it->second;
}

QComboBox* TFrameParametreEtablissementIdentite::ComboGenre() const { return F->CBTypeEtablissement; }
QToolButton* TFrameParametreEtablissementIdentite::BoutonGenre() const { return F->BtnTypeEtablissement; }

// The limit of the second address line follows from the first: 40 + 215 = 255 characters for the
// joined address.
int TFrameParametreEtablissementIdentite::LongueurMax(TypeChamp AChamp)
{
    switch (AChamp) {
    case TypeChamp::Nom: return 255;
    case TypeChamp::Numero: return 8;
    case TypeChamp::Adresse1: return LongueurLigneAdresse;
    case TypeChamp::Adresse2: return 215;
    case TypeChamp::CodePostal: return 5;
    case TypeChamp::Ville: return 30;
    case TypeChamp::TelSecretariat:
    case TypeChamp::Fax: return 20;
    }
    return 255;
}

void TFrameParametreEtablissementIdentite::InitialiserInfosEtablissement()
{
    const std::optional<TypeEtablissement> etab = F->Monde.Etablissement(F->FNumeroEtablissement);
    // Editing takes both an existing establishment and the right to edit; a missing one leaves
    // every control disabled.
    const bool edition = etab && F->Monde.EditionAutorisee();
    for (auto& [champ, edit] : F->Champs)
        edit->setEnabled(edition);
    F->CBTypeEtablissement->setEnabled(edition);
    F->BtnTypeEtablissement->setEnabled(edition);
    // Without an establishment the texts and the combo are left as they were, which means empty on
    // the first load.
    if (!etab)
        return;
    // Done whatever the rights are: a user who may not edit still reads the values in disabled
    // fields.
    for (auto& [champ, edit] : F->Champs)
        edit->setText(ValeurStockee(*etab, champ));
    RemplirComboGenreEtablissement();
}

void TFrameParametreEtablissementIdentite::RemplirComboGenreEtablissement()
{
    F->Remplissage = true;
    F->CBTypeEtablissement->clear();
    // Replaced together with the rows, because a row number is later used as an index into this
    // list.
    F->Genres = F->Monde.GenresParLibelle();
    for (const TGenreEtablissementAffiche& g : F->Genres)
        F->CBTypeEtablissement->addItem(LibelleGenre(g));
    // Row 0 stays selected when the establishment is missing or its kind is not in the list.
    int rang = 0;
    if (const std::optional<TypeEtablissement> etab = F->Monde.Etablissement(F->FNumeroEtablissement))
        for (size_t i = 0; i < F->Genres.size(); ++i)
            if (F->Genres[i].Numero == etab->NumeroGenreEtablissement) {
                rang = int(i);
                break;
            }
    // With no kinds there is no row to select, and the combo stays empty.
    if (!F->Genres.empty())
        F->CBTypeEtablissement->setCurrentIndex(rang);
    F->Remplissage = false;
}

// Opens a field's editor when a mouse button is released over it. The event goes no further, even
// for a disabled field; other events and objects follow the base class.
bool TFrameParametreEtablissementIdentite::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonRelease)
        for (auto& [champ, edit] : F->Champs)
            if (edit == AObjet) {
                if (edit->isEnabled())
                    EditerChamp(champ);
                return true;
            }
    return TImplFrameAffichageParametre::eventFilter(AObjet, AEvent);
}

// Runs a whole edit, from opening the editor to sending the value, then goes on with the next
// field. The call returns only once the chain of inputs it started is over.
void TFrameParametreEtablissementIdentite::EditerChamp(TypeChamp AChamp)
{
    // A click while another input runs only ends that input.
    if (TerminerSaisieDynamique(false))
        return;
    // Read afresh so that the edit starts from the current stored value rather than from what the
    // screen last showed.
    const std::optional<TypeEtablissement> etab = F->Monde.Etablissement(F->FNumeroEtablissement);
    QLineEdit* edit = Champ(AChamp);
    if (!etab || !edit || !edit->isEnabled())
        return;
    const QString depart = ValeurStockee(*etab, AChamp);
    QString texte = depart;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The field sits in the page's layout; the editor is placed in the page's own coordinates,
    // exactly over it.
    const QRect rect(edit->mapTo(this, QPoint(0, 0)), edit->size());
    // The editor keeps a Tab for itself; the page ends the input on it, validated, and goes on.
    bool tabulation = false;
    const TypeFctTestToucheDeValidation test = [&tabulation](int ATouche, Qt::KeyboardModifiers AShift, bool AGauche,
                                                             bool ADroite, TypeToucheDeValidation& AFinale) {
        // Keys that do not validate are left to the editor.
        if (!ValiderSurEntreeOuTabulation(ATouche, AShift, AGauche, ADroite, AFinale))
            return false;
        // The flag is needed because the page itself ends the input here; the test after
        // SaisirTexte accepts either this flag or the Enter key.
        if (AFinale == TypeToucheDeValidation::tvTabulationAvant) {
            tabulation = true;
            (void)TerminerSaisieDynamique(false);
        }
        return true;
    };
    const bool valide = SaisirTexte(this, rect, LongueurMax(AChamp), true, false, true, test, touche, texte);
    // A cancelled or unchanged input sends nothing and needs no reload.
    if (valide && texte != depart) {
        // The service takes the address as one string, so editing one line rebuilds both. "3 av.
        // du Roi" has 12 characters, gets 28 spaces to reach 40, then "BP 7" follows: 44 in all.
        // Without the padding the second line would be cut at the wrong place when read back.
        QString valeur = texte;
        if (AChamp == TypeChamp::Adresse1)
            valeur = texte.leftJustified(LongueurLigneAdresse, QLatin1Char(' '), true) + Champ(TypeChamp::Adresse2)->text();
        else if (AChamp == TypeChamp::Adresse2)
            valeur = Champ(TypeChamp::Adresse1)->text().leftJustified(LongueurLigneAdresse, QLatin1Char(' '), true) + texte;
        (void)Envoyer(AChamp, valeur);
        // Sent or refused, the fields show what the base holds.
        InitialiserInfosEtablissement();
    }
    // An input ended any other way, such as by a click elsewhere, may still have been sent, but
    // opens no further field. After Enter or Tab the next field opens even if the write was
    // refused.
    if (!valide || (!tabulation && touche != TypeToucheDeValidation::tvRetour))
        return;
    // Enter and Tab go on to the next field in tab order.
    for (size_t i = 0; i + 1 < ChampsIdentite.size(); ++i)
        if (ChampsIdentite[i].Champ == AChamp) {
            // The next editor opens inside this call, so the nesting is at most one level per
            // field.
            EditerChamp(ChampsIdentite[i + 1].Champ);
            return;
        }
    // Only the last field, the fax, gets here: the loop stops at the entry before it.
    F->CBTypeEtablissement->setFocus();
}

// Returns true once the service has accepted the value. Without a service it returns false
// silently; an Exception is shown to the user first, and other exception types pass through.
bool TFrameParametreEtablissementIdentite::Envoyer(TypeChamp AChamp, const QString& AValeur)
{
    IPtr<IServiceEtablissement> service = F->Monde.ServiceEtablissement();
    if (!service)
        return false;
    const uint32_t n = F->FNumeroEtablissement;
    try {
        switch (AChamp) {
        case TypeChamp::Nom: service->ModifierNom(n, AValeur); break;
        case TypeChamp::Numero: service->ModifierNumeroRNE(n, AValeur); break;
        // For either line AValeur must already be the whole joined address, as EditerChamp builds
        // it.
        case TypeChamp::Adresse1:
        case TypeChamp::Adresse2: service->ModifierAdresse(n, AValeur); break;
        case TypeChamp::CodePostal: service->ModifierCP(n, AValeur); break;
        case TypeChamp::Ville: service->ModifierVille(n, AValeur); break;
        case TypeChamp::TelSecretariat: service->ModifierTelSecretariat(n, AValeur); break;
        case TypeChamp::Fax: service->ModifierFax(n, AValeur); break;
        }
        return true;
    } catch (const Exception& e) {
        // The user reads why; the caller shows the stored value again.
        F->Monde.Alerter(textesetablissement::EcritureRefusee(e.Message()));
        return false;
    }
}

// Takes the kind's own number, not its row in the combo. Failures are handled as in Envoyer.
bool TFrameParametreEtablissementIdentite::EnvoyerGenre(uint32_t ANumeroGenre)
{
    IPtr<IServiceEtablissement> service = F->Monde.ServiceEtablissement();
    if (!service)
        return false;
    try {
        service->ModifierGenreEtablissement(F->FNumeroEtablissement, ANumeroGenre);
        return true;
    } catch (const Exception& e) {
        F->Monde.Alerter(textesetablissement::EcritureRefusee(e.Message()));
        return false;
    }
}

void TFrameParametreEtablissementIdentite::GenreChoisiDansCombo(int AIndex)
{
    // AIndex is a row of the combo and indexes Genres; the bounds also reject -1, Qt's value for
    // no selection.
    if (F->Remplissage || AIndex < 0 || size_t(AIndex) >= F->Genres.size())
        return;
    (void)EnvoyerGenre(F->Genres[size_t(AIndex)].Numero);
    // Selects the kind now stored, so a refused choice falls back to the previous one.
    RemplirComboGenreEtablissement();
}

// Offers the same labels in the same order as the combo, so the chosen row can index Genres
// directly.
void TFrameParametreEtablissementIdentite::ChoisirGenre()
{
    (void)TerminerSaisieDynamique(false);
    QStringList lignes;
    for (const TGenreEtablissementAffiche& g : F->Genres)
        lignes << LibelleGenre(g);
    // The position is that of the button's top left corner, in screen coordinates.
    const std::optional<int> choix = F->Monde.ChoisirDansListe(
        textesetablissement::TypesEtablissement(), lignes, F->BtnTypeEtablissement->mapToGlobal(QPoint(0, 0)));
    // No value means nothing was chosen: nothing is sent, and the refill below just restores the
    // combo.
    if (choix && *choix >= 0 && size_t(*choix) < F->Genres.size())
        (void)EnvoyerGenre(F->Genres[size_t(*choix)].Numero);
    RemplirComboGenreEtablissement();
}

} // namespace orv
