/*
 * Keeps one translated content in fields and moves it between these, the component's text form and
 * the widget that shows it. SetTypeCourant drives a switch of presentation: Enregistrer takes the
 * edits back, LibererPresentation deletes the old widget, Construire makes the new one and
 * AfficherTexte fills it. LireDepuisFlux goes through the same setters as other callers, and
 * EcrireDansFlux calls Enregistrer first. Three flags shared by these steps, FEnEnregistrement,
 * FEnChargement and FRemplir, hold back redisplay, type checks and resizing while a step is under
 * way.
 */
#include "runtime/traductionediteur/TraductionEditeur.h"

#include "runtime/traductionediteur/RtfSimple.h"
#include "runtime/traductionediteur/TexteComposant.h"

#include "controls/dialogues/FicheTexte.h"
#include "controls/dialogues/SXConfirmation.h"
#include "controls/dialogues/SXCustomBoiteDeDialogue.h"
#include "controls/dialogues/SXInformation.h"
#include "controls/dialogues/SXMrFicheEditeur.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/ModulesProcessus.h"

#include <QBuffer>
#include <QIODevice>
#include <QResizeEvent>
#include <QStringList>
#include <QTextEdit>

#include <memory>
#include <utility>

namespace orv {

namespace {

// Indexed by the value of TSXTypeEditeur, both to write a name and to turn one back into a type,
// so the order has to follow the enumeration.
const char* const KNomsTypes[NombreTypesEditeur] = {"SXAucun", "SXBoite", "SXInformation", "SXConfirmation", "SXAide"};
// The names of the presentations' settings in the text form, in presentation order.
const char* const KProprietesTypes[NombreTypesEditeur] = {"Aucun", "Boite", "Information", "Confirmation", "Aide"};
// In the order of BoutonDeRang: a name's index is the button's rank.
const char* const KNomsBoutons[NombreBoutonsDialogue] = {
    "SXBAucun", "SXBYes", "SXBYesToAll", "SXBNo",     "SXBNoToAll",     "SXBCancel",
    "SXBOK",    "SXBRetry", "SXBFermer", "SXBCreer", "SXBInterrompre", "SXBExporter"};

// Names come out in rank order, whatever order the buttons were set in: OK with Cancel gives
// "[SXBCancel, SXBOK]", and no button gives "[]".
QString EnsembleBoutons(TSXBDBoutons ABoutons)
{
    QStringList noms;
    for (int i = 0; i < NombreBoutonsDialogue; ++i)
        if (ContientBouton(ABoutons, BoutonDeRang(i)))
            noms << QString::fromLatin1(KNomsBoutons[i]);
    return QLatin1Char('[') + noms.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// ABoutons is assigned once the whole list has been understood; one unknown name gives false and
// leaves it as it was. "[]" is a valid, empty set.
bool LireEnsembleBoutons(const QString& ATexte, TSXBDBoutons& ABoutons)
{
    const QString t = ATexte.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    TSXBDBoutons boutons = 0;
    for (const QString& nom : t.mid(1, t.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        int rang = 0;
        // compare returns 0 on a match, so the loop runs while the names differ and ends at
        // NombreBoutonsDialogue when none fits.
        while (rang < NombreBoutonsDialogue && nom.trimmed().compare(QLatin1String(KNomsBoutons[rang]), Qt::CaseInsensitive))
            ++rang;
        if (rang == NombreBoutonsDialogue)
            return false;
        boutons |= BitBouton(BoutonDeRang(rang));
    }
    ABoutons = boutons;
    return true;
}

// Any other text leaves AValeur alone, which lets LireDepuisFlux pass the present setting in as
// the default.
bool LireBooleen(const QString& ATexte, bool& AValeur)
{
    if (ATexte.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        AValeur = true;
    else if (ATexte.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        AValeur = false;
    else
        return false;
    return true;
}

bool LireTypeEditeur(const QString& ATexte, TSXTypeEditeur& AType)
{
    for (int i = 0; i < NombreTypesEditeur; ++i)
        if (ATexte.trimmed().compare(QLatin1String(KNomsTypes[i]), Qt::CaseInsensitive) == 0) {
            AType = static_cast<TSXTypeEditeur>(i);
            return true;
        }
    return false;
}

// The two presentations that Construire builds with a button set from FTypesPossibles.
bool EstBoiteAvecBoutons(TSXTypeEditeur AType)
{
    return AType == TSXTypeEditeur::SXBoite || AType == TSXTypeEditeur::SXConfirmation;
}

// Header.<field>: the page header's fields as the text form names them.
struct TChampEntete
{
    const char* Nom;
    // A pointer to member, so that the same table serves to read the fields into one header and to
    // write them from another.
    int32_t TEnteteEditeur::*Champ;
};
const TChampEntete KChampsEntete[] = {
    {"Header.LargeurPage", &TEnteteEditeur::LargeurPage}, {"Header.HauteurPage", &TEnteteEditeur::HauteurPage},
    {"Header.MargeGauche", &TEnteteEditeur::MargeGauche}, {"Header.MargeDroite", &TEnteteEditeur::MargeDroite},
    {"Header.MargeHaut", &TEnteteEditeur::MargeHaut},     {"Header.MargeBas", &TEnteteEditeur::MargeBas},
};

} // namespace

TSXTraductionEditeur::TSXTraductionEditeur(QWidget* AOwner) : TSXSkinFrame(AOwner, nullptr)
{
    Initialiser();
}

TSXTraductionEditeur::TSXTraductionEditeur(QWidget* AOwner, TypeEnvironnementEditeur AEnvironnement,
                                           TSXbsSkinData* ASkinData)
    : TSXSkinFrame(AOwner, ASkinData), FEnvironnement(AEnvironnement)
{
    Initialiser();
}

// Outside the translation environment the dialog is built with a null owner, so it cannot be left
// to the deletion of this frame's children.
TSXTraductionEditeur::~TSXTraductionEditeur()
{
    LibererPresentation();
}

// The settings have to be filled before the last line: SetTypeCourant gives up a type that is not
// possible, and the help form is the one made possible here.
void TSXTraductionEditeur::Initialiser()
{
    setObjectName(QStringLiteral("SXTraductionEditeur"));
    FHeader = TEnteteEditeur{};
    FHeader.MargeGauche = FHeader.MargeDroite = FHeader.MargeHaut = FHeader.MargeBas = 0;
    const TSXBDBoutons fermer = BitBouton(TSXBDBouton::SXBFermer);
    FTypesPossibles[int(TSXTypeEditeur::SXAucun)] = {false, 0};
    FTypesPossibles[int(TSXTypeEditeur::SXBoite)] = {false, fermer};
    FTypesPossibles[int(TSXTypeEditeur::SXInformation)] = {false, fermer};
    FTypesPossibles[int(TSXTypeEditeur::SXConfirmation)] = {
        false, TSXBDBoutons(BitBouton(TSXBDBouton::SXBOK) | BitBouton(TSXBDBouton::SXBCancel))};
    FTypesPossibles[int(TSXTypeEditeur::SXAide)] = {true, fermer};
    SetTypeCourant(TSXTypeEditeur::SXAide);
}

// ---- Content ----------------------------------------------------------------------------

void TSXTraductionEditeur::SetHeader(const TEnteteEditeur& AHeader)
{
    FHeader = AHeader;
    Disposer();
}

void TSXTraductionEditeur::SetRTFText(const QByteArray& ARtf)
{
    FRTFText = ARtf;
    if (!FEnEnregistrement)
        AfficherTexte();
}

QString TSXTraductionEditeur::TexteRiche() const
{
    return DepuisCp1252(FRTFText);
}

void TSXTraductionEditeur::SetTexteRiche(const QString& ATexte)
{
    SetRTFText(VersCp1252(ATexte));
}

bool TSXTraductionEditeur::TexteRicheEditable() const
{
    return EstRtfSimple(FRTFText);
}

void TSXTraductionEditeur::SetTitre(const QString& ATitre)
{
    FTitre = ATitre;
    // An information or confirmation box is not given the title: it stays in FTitre until a dialog
    // box or help form is built with it.
    if (!FBoiteDialogue)
        return;
    if (FTypeConstruit == TSXTypeEditeur::SXBoite)
        FBoiteDialogue->SetCaption(ATitre);
    else if (TSXMrFicheEditeur* aide = FicheAide()) {
        // While a text form is read the help form keeps the size it is given.
        aide->SetEnLecture(FEnChargement);
        aide->SetCaption(ATitre);
        aide->SetEnLecture(false);
    }
}

void TSXTraductionEditeur::SetMode(TSXModeEditeur AMode)
{
    FMode = AMode;
    AppliquerMode();
}

// The frame's mode is set after the help form's, so the read-only choice made for the text is the
// one that holds.
void TSXTraductionEditeur::AppliquerMode()
{
    if (TSXMrFicheEditeur* aide = FicheAide())
        aide->SetModeEditeur(FMode);
    // A text the editor cannot hold whole stays read-only (the title of a help form stays
    // editable).
    if (FCadre)
        FCadre->SetMode(TexteRicheEditable() ? FMode : TSXModeEditeur::SXMVisualisation);
}

void TSXTraductionEditeur::AfficherTexte()
{
    if (!FCadre)
        return;
    FCadre->SetTexteRtf(FRTFText);
    // Taken from the document just loaded and not from FRTFText: the writer may put the same
    // content in other bytes than the source, which would look like an edit. AppliquerMode follows
    // because a new text can change whether editing is allowed.
    FRtfAffiche = EcrireRtfSimple(*FCadre->Editeur()->document());
    AppliquerMode();
}

TSXMrFicheEditeur* TSXTraductionEditeur::FicheAide() const
{
    return FTypeConstruit == TSXTypeEditeur::SXAide ? dynamic_cast<TSXMrFicheEditeur*>(FBoiteDialogue) : nullptr;
}

// The outermost widget shown. With a dialog the editor frame lies inside it, so the dialog is
// tested first.
QWidget* TSXTraductionEditeur::Contenu() const
{
    if (FBoiteDialogue)
        return FBoiteDialogue;
    return FCadre;
}

// ---- Sizes ------------------------------------------------------------------------------

int TSXTraductionEditeur::LargeurEditeur() const
{
    if (FBoiteDialogue)
        return FBoiteDialogue->ClientWidth();
    return FCadre ? FCadre->width() : width();
}

int TSXTraductionEditeur::HauteurEditeur() const
{
    if (FBoiteDialogue)
        return FBoiteDialogue->ClientHeight();
    return FCadre ? FCadre->height() : height();
}

void TSXTraductionEditeur::SetLargeurEditeur(int ALargeur)
{
    if (FEnEnregistrement || !FCadre)
        return;
    // Filling is off while the content takes its new width, so that a resize of the frame in
    // between cannot put the old one back. For a content going from 400 to 500, Remplir then
    // brings the frame to 500 and turns filling on again.
    FRemplir = false;
    if (FBoiteDialogue)
        FBoiteDialogue->SetClientWidth(ALargeur);
    else
        FCadre->resize(ALargeur, FCadre->height());
    Remplir();
}

void TSXTraductionEditeur::SetHauteurEditeur(int AHauteur)
{
    if (FEnEnregistrement || !FCadre)
        return;
    FRemplir = false;
    if (FBoiteDialogue)
        FBoiteDialogue->SetClientHeight(AHauteur);
    else
        FCadre->resize(FCadre->width(), AHauteur);
    Remplir();
}

// Adds up the offsets from the outside in. With this frame at 10, the dialog at 0, the editor
// frame at 12 in the dialog and the editor at 3 in that, the result is 10 + 0 + 12 + 3 + 8 = 33;
// the 8 is added only when there is a dialog.
int TSXTraductionEditeur::LeftEditeur() const
{
    int x = this->x();
    if (FBoiteDialogue) {
        x += FBoiteDialogue->x();
        if (FCadre) {
            x += FCadre->mapTo(FBoiteDialogue, QPoint(0, 0)).x() + FCadre->Editeur()->x();
        }
        return x + 8;
    }
    return FCadre ? x + FCadre->x() : x;
}

int TSXTraductionEditeur::TopEditeur() const
{
    int y = this->y();
    if (FBoiteDialogue)
        return y + FBoiteDialogue->y() + (FCadre ? FCadre->mapTo(FBoiteDialogue, QPoint(0, 0)).y() : 0);
    return FCadre ? y + FCadre->y() : y;
}

// The frame takes the size of what it shows, which then fills it again (translation only).
void TSXTraductionEditeur::Remplir()
{
    QWidget* contenu = Contenu();
    // In the application environment FRemplir stays off, as the callers left it, and the dialog
    // keeps its own size.
    if (FEnvironnement != TypeEnvironnementEditeur::EETraduction || !contenu)
        return;
    resize(contenu->size());
    FRemplir = true;
    // The frame can end up at another size than the one asked for, for instance under a minimum
    // size, so the content is laid on the real rectangle.
    contenu->setGeometry(rect());
}

void TSXTraductionEditeur::Disposer()
{
    if (FEnEnregistrement || !FCadre)
        return;
    // The header may change the size of the editor frame; with filling off that size lasts until
    // Remplir copies it to this frame.
    FRemplir = false;
    FCadre->SetHeader(FHeader);
    Remplir();
}

void TSXTraductionEditeur::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFrame::resizeEvent(AEvent);
    // Here the size goes the other way, from the frame to its content, as when the parent resizes
    // the frame.
    if (FRemplir)
        if (QWidget* contenu = Contenu())
            contenu->setGeometry(rect());
}

// ---- Presentations ----------------------------------------------------------------------

const TEditeurPossible* TSXTraductionEditeur::EditeurPossible(int AType) const
{
    return AType >= 0 && AType < NombreTypesEditeur ? &FTypesPossibles[AType] : nullptr;
}

void TSXTraductionEditeur::SetEditeurPossible(TSXTypeEditeur AType, const TEditeurPossible& AValeur)
{
    TEditeurPossible& reglage = FTypesPossibles[int(AType)];
    // Compared before the copy, since reglage refers to the stored entry and would afterwards
    // equal AValeur.
    const bool boutonsChanges = reglage.Boutons != AValeur.Boutons;
    reglage = AValeur;
    VerifierTypeCourant();
    // FTypeConstruit is read after the check above, which may have replaced the dialog: if AType
    // has just become impossible, the widget now in use is of another type and its buttons are
    // left alone.
    if (boutonsChanges && AType == FTypeConstruit && EstBoiteAvecBoutons(FTypeConstruit) && FBoiteDialogue)
        FBoiteDialogue->SetBoutons(reglage.Boutons);
}

// Moves off a type that is no longer possible. If the help form is ruled out and only the
// confirmation box is possible, the loop stops at 3 and that box is built; if nothing is possible,
// SXAucun is. Both results pass the first test, so the call back from SetTypeCourant goes no
// deeper. While a text form is read the check waits, since the settings arrive one by one.
void TSXTraductionEditeur::VerifierTypeCourant()
{
    if (FEnChargement || FTypeCourant == TSXTypeEditeur::SXAucun || FTypesPossibles[int(FTypeCourant)].Possible)
        return;
    TSXTypeEditeur premier = TSXTypeEditeur::SXAucun;
    for (int i = 0; i < NombreTypesEditeur; ++i)
        if (FTypesPossibles[i].Possible) {
            premier = static_cast<TSXTypeEditeur>(i);
            break;
        }
    SetTypeCourant(premier);
}

void TSXTraductionEditeur::SetTypeCourant(TSXTypeEditeur AType)
{
    const TSXTypeEditeur ancien = FTypeCourant;
    const bool construit = Contenu() != nullptr;
    FTypeCourant = AType;
    VerifierTypeCourant();
    // For an impossible type the nested call made by VerifierTypeCourant has already built the
    // replacement, unless a text form is being read. The same type is skipped only if something is
    // built: FTypeCourant starts as SXAucun, and a first request for it must still make an editor.
    if ((AType != TSXTypeEditeur::SXAucun && !FTypesPossibles[int(AType)].Possible) || (AType == ancien && construit))
        return;
    // Has to come before the widget is deleted. During a read the fields already hold the new
    // content, and taking the old widget's back could overwrite it.
    if (!FEnChargement)
        Enregistrer(ancien);
    LibererPresentation();
    Construire(AType);
}

// Deletes the outermost widget and clears both pointers. The editor frame of a dialog is not
// deleted on its own, as it goes with the dialog; filling is turned off first so that a resize
// event does not reach a widget being deleted.
void TSXTraductionEditeur::LibererPresentation()
{
    FRemplir = false;
    if (FBoiteDialogue)
        Possede<TSXCustomBoiteDeDialogue>(std::exchange(FBoiteDialogue, nullptr)).reset();
    else if (FCadre)
        Possede<TSXSkinCadreEditeur>(FCadre).reset();
    FCadre = nullptr;
}

void TSXTraductionEditeur::Placer(QWidget* AWidget)
{
    if (FEnvironnement != TypeEnvironnementEditeur::EETraduction)
        return;
    // A window made a plain child: it lies in the frame, which it fills.
    AWidget->setParent(this, Qt::Widget);
    AWidget->move(0, 0);
    // In Qt setParent hides the widget, even one that was visible, so it has to be shown again.
    AWidget->show();
    Remplir();
}

// Expects LibererPresentation to have run, since the two pointers are overwritten. Each widget is
// released into a raw pointer, which this class then owns until the next LibererPresentation.
void TSXTraductionEditeur::Construire(TSXTypeEditeur AType)
{
    TSXbsSkinData* skin = GetSXSkinData();
    const TSXBDBoutons boutons = FTypesPossibles[int(AType)].Boutons;
    QWidget* proprietaire = FEnvironnement == TypeEnvironnementEditeur::EETraduction ? this : nullptr;
    // Set before anything is shown: FicheAide depends on it, and AfficherTexte reaches it through
    // AppliquerMode.
    FTypeConstruit = AType;
    switch (AType) {
    case TSXTypeEditeur::SXAucun:
        FCadre = FairePossede<TSXSkinCadreEditeur>(this).release();
        if (FEnvironnement == TypeEnvironnementEditeur::EETraduction)
            Placer(FCadre);
        break;
    case TSXTypeEditeur::SXBoite:
        FBoiteDialogue = FairePossede<TSXSkinBoiteDeDialogue>(proprietaire, skin, CreerCadre<TSXSkinCadreEditeur>(),
                                                              FTitre, boutons)
                             .release();
        FBoiteDialogue->SetCaption(FTitre);
        break;
    case TSXTypeEditeur::SXInformation:
        FBoiteDialogue =
            FairePossede<TSXInformation>(proprietaire, skin, CreerCadre<TSXSkinCadreEditeur>()).release();
        break;
    case TSXTypeEditeur::SXConfirmation:
        FBoiteDialogue =
            FairePossede<TSXConfirmation>(proprietaire, skin, CreerCadre<TSXSkinCadreEditeur>(), boutons).release();
        break;
    case TSXTypeEditeur::SXAide: {
        auto aide = FairePossede<TSXMrFicheEditeur>(proprietaire, FMode, skin);
        aide->SetCaption(FTitre);
        FBoiteDialogue = aide.release();
        break;
    }
    }
    if (FBoiteDialogue) {
        FBoiteDialogue->setObjectName(QStringLiteral("BoiteDialogue"));
        Placer(FBoiteDialogue);
        // Null when the dialog's frame is of another class; the header and text are then not
        // shown, and the size setters do nothing.
        FCadre = dynamic_cast<TSXSkinCadreEditeur*>(FBoiteDialogue->Cadre());
    }
    if (FCadre) {
        FCadre->SetTypeEditeur(AType);
        FCadre->SetHeader(FHeader);
        AfficherTexte();
        // Placer fitted the frame before the header and text were given; this second pass follows
        // any size they changed.
        Remplir();
    }
}

// Works from the widget in use and FTypeConstruit, not from the argument. While the flag is set,
// the setters for the text, header and sizes do not touch the widget.
void TSXTraductionEditeur::Enregistrer(TSXTypeEditeur /*AType*/)
{
    FEnEnregistrement = true;
    if (FCadre) {
        FHeader = FCadre->Header();
        // Only an edited text is written again: one left alone keeps the bytes it was read as.
        if (TexteRicheEditable()) {
            const QByteArray rtf = EcrireRtfSimple(*FCadre->Editeur()->document());
            // Both sides come from the same writer, so a difference means the document changed
            // since it was shown. Updating both fields makes a second call without an edit leave
            // the text alone.
            if (rtf != FRtfAffiche) {
                FRTFText = rtf;
                FRtfAffiche = rtf;
            }
        }
    }
    if (FBoiteDialogue) {
        // Only these two presentations were given the title, so only their caption is copied back;
        // with the others FTitre keeps its value.
        if (FTypeConstruit == TSXTypeEditeur::SXBoite)
            FTitre = FBoiteDialogue->Caption();
        else if (TSXMrFicheEditeur* aide = FicheAide())
            FTitre = aide->Caption();
    }
    FEnEnregistrement = false;
}

// ---- Text form --------------------------------------------------------------------------

bool TSXTraductionEditeur::Charger(const QString& AIdentifiant)
{
    const std::optional<QByteArray> ressource = TModulesProcessus::TrouverRessource(
        TModulesProcessus::InstanceRessourcesProgramme(), QStringLiteral("DFM/") + AIdentifiant);
    if (!ressource)
        return false;
    QByteArray octets = *ressource;
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    if (!LireDepuisFlux(flux))
        return false;
    // Set after a successful read, so a failed one keeps the former identifier.
    FIdentifiant = AIdentifiant;
    return true;
}

bool TSXTraductionEditeur::LireDepuisFlux(QIODevice& AFlux)
{
    // One byte more than the limit is asked for: 8388609 bytes received mean the text is too long,
    // while one of exactly 8388608 is accepted.
    const QByteArray octets = AFlux.read(TailleMaxTexte + 1);
    if (octets.size() > TailleMaxTexte)
        return false;
    const TFicheTexte fiche = LireFicheTexte(DepuisCp1252(octets));
    // Tested before any field is written, which is what leaves the frame unchanged on false.
    if (fiche.Classe != QLatin1String("TSXTraductionEditeur"))
        return false;
    const auto a = [&](const char* ANom) { return fiche.Proprietes.contains(QLatin1String(ANom)); };
    const auto v = [&](const char* ANom) { return fiche.Propriete(QLatin1String(ANom)); };

    FEnChargement = true;
    // Starts from the present header, so a field missing from the text keeps its value; the layout
    // is done once, after the loop.
    TEnteteEditeur entete = FHeader;
    bool avecEntete = false;
    for (const TChampEntete& c : KChampsEntete)
        if (a(c.Nom)) {
            entete.*c.Champ = fiche.ProprieteEntiere(QLatin1String(c.Nom), entete.*c.Champ);
            avecEntete = true;
        }
    if (avecEntete)
        SetHeader(entete);
    if (a("TexteRiche"))
        SetTexteRiche(v("TexteRiche"));
    if (a("Titre"))
        SetTitre(v("Titre"));
    // -1 stands for a property that is not in the text, and any negative size is ignored as well.
    const int largeur = fiche.ProprieteEntiere(QStringLiteral("LargeurEditeur"), -1);
    const int hauteur = fiche.ProprieteEntiere(QStringLiteral("HauteurEditeur"), -1);
    if (largeur >= 0)
        SetLargeurEditeur(largeur);
    if (hauteur >= 0)
        SetHauteurEditeur(hauteur);
    // The settings come before the type, because SetTypeCourant checks the type against them. The
    // results of the two readers are ignored on purpose of their contract: a value they cannot
    // read leaves the present one in reglage.
    for (int i = 0; i < NombreTypesEditeur; ++i) {
        TEditeurPossible reglage = FTypesPossibles[i];
        const QString nom = QString::fromLatin1(KProprietesTypes[i]);
        LireBooleen(fiche.Propriete(nom + QStringLiteral(".Possible")), reglage.Possible);
        LireEnsembleBoutons(fiche.Propriete(nom + QStringLiteral(".Boutons")), reglage.Boutons);
        SetEditeurPossible(static_cast<TSXTypeEditeur>(i), reglage);
    }
    // A missing or unknown name leaves the present type, and SetTypeCourant then keeps the widget
    // already built.
    TSXTypeEditeur type = FTypeCourant;
    if (a("TypeCourant"))
        LireTypeEditeur(v("TypeCourant"), type);
    SetTypeCourant(type);
    FEnChargement = false;
    // The presentation built last has the sizes read, not its own defaults.
    if (largeur >= 0)
        SetLargeurEditeur(largeur);
    if (hauteur >= 0)
        SetHauteurEditeur(hauteur);
    return true;
}

void TSXTraductionEditeur::EcrireDansFlux(QIODevice& AFlux)
{
    Enregistrer(FTypeCourant);
    // The object name may vary, but the class name has to be the one LireDepuisFlux tests.
    TTexteComposant t(objectName().isEmpty() ? QStringLiteral("SXTraductionEditeur") : objectName(),
                      QStringLiteral("TSXTraductionEditeur"));
    for (const TChampEntete& c : KChampsEntete)
        t.Entier(QLatin1String(c.Nom), FHeader.*c.Champ);
    // Each RTF byte goes through its Windows-1252 character before being coded: byte E9 is written
    // as #233 and byte 80, the euro sign, as #8364.
    t.Chaine(QStringLiteral("TexteRiche"), TexteRiche());
    t.Chaine(QStringLiteral("Titre"), FTitre);
    // The sizes have no field of their own: they are measured on the widget in use.
    t.Entier(QStringLiteral("LargeurEditeur"), LargeurEditeur());
    t.Entier(QStringLiteral("HauteurEditeur"), HauteurEditeur());
    for (int i = 0; i < NombreTypesEditeur; ++i) {
        const QString nom = QString::fromLatin1(KProprietesTypes[i]);
        t.Booleen(nom + QStringLiteral(".Possible"), FTypesPossibles[i].Possible);
        t.Identifiant(nom + QStringLiteral(".Boutons"), EnsembleBoutons(FTypesPossibles[i].Boutons));
    }
    t.Identifiant(QStringLiteral("TypeCourant"), QString::fromLatin1(KNomsTypes[int(FTypeCourant)]));
    AFlux.write(VersCp1252(t.Texte()));
}

// Not const, because EcrireDansFlux first takes the edits back into the fields.
QString TSXTraductionEditeur::ValeurDfm()
{
    QByteArray octets;
    QBuffer flux(&octets);
    flux.open(QIODevice::WriteOnly);
    EcrireDansFlux(flux);
    return DepuisCp1252(octets);
}

// The size limit applies to the converted bytes, and a text refused by LireDepuisFlux leaves the
// frame as it was.
bool TSXTraductionEditeur::SetValeurDfm(const QString& ATexte)
{
    QByteArray octets = VersCp1252(ATexte);
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    return LireDepuisFlux(flux);
}

} // namespace orv
