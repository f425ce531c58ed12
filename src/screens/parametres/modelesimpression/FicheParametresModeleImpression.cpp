/*
 * Two lists sit side by side, each drawn by column callbacks that look the row up in a vector when
 * it is painted: FListeDesModeles for the templates, FListeContenu for the prints of the selected
 * one. ChargerListeModeles refills the first vector from the format table; a selection refills the
 * second. A rename and a confirmed deletion go through FMonde.Formats(), then load the whole list
 * again, so the vectors are not patched in place. Deletion takes two calls in order: the ghost-row
 * handler remembers a template number in FNumASupprimer, and the deletion handler consumes it.
 */
#include "screens/parametres/modelesimpression/FicheParametresModeleImpression.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/documents/FormatImpression.h"
#include "domain/referentiel/NomCopie.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/IdentificationsImpression.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "screens/parametres/modelesimpression/MondeModelesImpression.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace orv {

namespace {

// Measures of the page, in pixels.
struct TMesuresModelesImpression
{
    // Starting width of both template columns, and the least width the content column may take.
    int32_t LargeurColonne = 80;
    int32_t HauteurLigne = 19;
    int32_t HauteurTitrePage = 24;
    int32_t Marge = 10;
    // Used twice: as the gap between the two lists, and as the slack kept between a list's width
    // and that of its columns.
    int32_t EcartListes = 20;
    // Lowers the title's text only; the background still fills the whole cell.
    int32_t DecalageTitreColonne = 2;
    // A red row: its file cannot be used.
    int32_t CouleurIllisible = 0x000000FF;
};
const TMesuresModelesImpression Mesures;

// A column drawn and edited by the page.
class TColonneModelesImpression : public TSXInfoColonneClientGraphique
{
public:
    using TDessin = std::function<void(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)>;
    using TEdition = std::function<void(int32_t ACol, int32_t ARow)>;

    // ACellule and ATitre are called without a test, so they must hold a callable. AEdition may be
    // empty, which makes the column read-only.
    TColonneModelesImpression(const QString& ANom, int32_t ALargeur, TDessin ACellule, TDessin ATitre,
                              TEdition AEdition)
        : TSXInfoColonneClientGraphique(ANom, ALargeur), FCellule(std::move(ACellule)), FTitre(std::move(ATitre)),
          FEdition(std::move(AEdition))
    {
        // Reads the member, since the parameter AEdition has already been moved from at this
        // point.
        Editable = bool(FEdition);
    }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        FCellule(ACol, ARow, ARect, AEtat);
    }
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        FTitre(ACol, ARow, ARect, AEtat);
    }
    // The key is ignored and AContinuer becomes false even for a column without an edition: the
    // page runs the whole input itself through FMonde.
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        AContinuer = false;
        if (FEdition)
            FEdition(ACol, ARow);
    }

private:
    TDessin FCellule;
    TDessin FTitre;
    TEdition FEdition;
};

// With no fixed column and one fixed row, column 0 is the first drawn by a callback and row 0 is
// the title. DessinerModele and ModeleDeLigne count on this.
TSXSkinListe* CreerListe(QWidget* AParent, const char* ANom)
{
    auto* liste = FairePossede<TSXSkinListe>(AParent).release(); // owned by the page
    liste->setObjectName(QString::fromLatin1(ANom));
    liste->Liste()->SetFixedCols(0);
    liste->SetFixedRows(1);
    liste->SetDefaultRowHeight(Mesures.HauteurLigne);
    return liste;
}

} // namespace

// AMonde is kept by reference and must outlive the page. The consultation state is read once here,
// so a later change of access has no effect on a page already built.
TFicheParametresModeleImpression::TFicheParametresModeleImpression(QWidget* AProprietaire,
                                                                   IMondeModelesImpression& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde), FModifiable(!AMonde.Consultation())
{
    setObjectName(QString::fromLatin1(NomClasse));
    (void)TerminerSaisieDynamique(true);

    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the page
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->SetCaption(QLatin1Char(' ') + Txt_(u"EcrModelesImpressionTitre"));
    FPanelTitre->SetIdentifiantAide(QStringLiteral("MFicheModeleParametresImpressionADM"));

    FListeModelesImpression = CreerListe(this, "ListeModelesImpression");
    FListeModelesImpression->SurSelection = [this](TSXSkinListe*) { ListeModelesImpressionSurSelection(); };
    FListeModelesImpression->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARow, QString&, int32_t&) {
        return ListeModelesImpressionSurAccederHint(ARow);
    };
    FListeModelesImpression->SurAutoriserHint = [this](TSXSkinListe*, int32_t ARow, const QString&) {
        return ListeModelesImpressionSurAutoriserHint(ARow);
    };
    // In consultation the deletion and ghost-row handlers are not even connected. They test
    // FModifiable again all the same, because they are public and can be called directly.
    if (FModifiable) {
        FListeModelesImpression->Liste()->SetOzMOptions(AvecSuppression | AvecModification);
        FListeModelesImpression->SurSuppression = [this](TSXSkinListe*) { ListeModelesImpressionSurSuppression(); };
        FListeModelesImpression->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            return ListeModelesImpressionSurAccederInfoFantome(ARow);
        };
        FListeModelesImpression->SurRequeteModification = [](TSXSkinListe*, const TListCoord&) { return true; };
    } else {
        FListeModelesImpression->Liste()->SetOzMOptions(0);
    }

    FListeContenuDuModele = CreerListe(this, "ListeContenuDuModele");
    FListeContenuDuModele->Liste()->SetOzMOptions(0);

    // The columns come first because they draw the rows loaded next. The content list ends hidden,
    // as nothing is selected yet.
    DefinirColonnes();
    ChargerListeModeles();
    ViderContenu();
}

TFicheParametresModeleImpression::~TFicheParametresModeleImpression()
{
    // The columns call back into the page: they go with their lists first.
    Possede<TSXSkinListe> modeles(std::exchange(FListeModelesImpression, nullptr));
    // Left to the QWidget destructor, the lists would outlive the vectors their callbacks read.
    // Both pointers are null before either list is deleted, so a drawing call arriving meanwhile
    // finds no list and returns.
    Possede<TSXSkinListe> contenu(std::exchange(FListeContenuDuModele, nullptr));
}

void TFicheParametresModeleImpression::DefinirColonnes()
{
    auto dessinModele = [this](int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) {
        DessinerModele(ACol, ARow, ARect, AEtat);
    };
    // Stays empty in consultation, which leaves the name column not editable.
    TColonneModelesImpression::TEdition edition;
    if (FModifiable)
        edition = [this](int32_t ACol, int32_t ARow) { RenommerModele(ACol, ARow); };
    // The title callback reads FColonneNom when it runs, so the pointer can be set after the
    // column is built. It has to be taken before the move that hands the column to its list.
    auto nom = FairePossede<TColonneModelesImpression>(
        QStringLiteral("1"), Mesures.LargeurColonne, dessinModele,
        [this](int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            DessinerTitre(FListeModelesImpression, FColonneNom, ARect, Txt_(u"EcrModelesImpressionColonneNom"));
        },
        std::move(edition));
    FColonneNom = nom.get();
    (void)FListeModelesImpression->AjouterColonne(std::move(nom));
    auto date = FairePossede<TColonneModelesImpression>(
        QStringLiteral("2"), Mesures.LargeurColonne, dessinModele,
        [this](int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            DessinerTitre(FListeModelesImpression, FColonneDate, ARect, Txt_(u"EcrModelesImpressionColonneDate"));
        },
        TColonneModelesImpression::TEdition());
    FColonneDate = date.get();
    (void)FListeModelesImpression->AjouterColonne(std::move(date));

    // Only a first width: resizeEvent computes it again from the room the list really gets.
    auto contenu = FairePossede<TColonneModelesImpression>(
        QStringLiteral("1"), std::max(Mesures.LargeurColonne, FListeContenuDuModele->width() - Mesures.EcartListes),
        [this](int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) { DessinerContenu(ARow, ARect, AEtat); },
        [this](int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            DessinerTitre(FListeContenuDuModele, FColonneContenu, ARect, Txt_(u"EcrModelesImpressionColonneContenu"));
        },
        TColonneModelesImpression::TEdition());
    FColonneContenu = contenu.get();
    (void)FListeContenuDuModele->AjouterColonne(std::move(contenu));
}

// Any pointer obtained from ModeleDeLigne is dangling after this call. The remembered deletion is
// dropped too, and the content list is left as it is, so a caller that removes a template must
// empty it.
void TFicheParametresModeleImpression::ChargerListeModeles()
{
    FListeDesModeles.clear();
    FNumASupprimer = 0;
    TXiFormatImpression& table = FMonde.TableFormats();
    TFormatsImpression& formats = FMonde.Formats();
    std::vector<uint32_t> numeros;
    table.GetListeModeles(numeros);
    FListeDesModeles.reserve(numeros.size());
    for (uint32_t numero : numeros) {
        // A number whose record can no longer be read is skipped, so ranks in FListeDesModeles may
        // differ from ranks in numeros.
        TypeFormatImpression format;
        if (!table.TryGet(numero, format))
            continue;
        TypeInfoModele info;
        info.NumeroFormat = numero;
        info.NomFichier = format.NomDuFormat;
        info.DateMaj = DateToStr(TDateTime(format.DateModification), FormatSettingsFrancais());
        // The state is asked once per load and kept: a file that disappears or comes back
        // afterwards changes colour only at the next load.
        const TStatut etat = formats.EtatFormat(numero);
        info.FichierLisible = etat.EstSucces();
        info.Raison = etat.Message();
        FListeDesModeles.push_back(std::move(info));
    }
    if (!FListeModelesImpression)
        return;
    // The count leaves out the title row: four templates give a RowCount of 5.
    FListeModelesImpression->InitialiserNombreLignes(int32_t(FListeDesModeles.size()), 2);
    FListeModelesImpression->Liste()->viewport()->update();
}

// With one fixed row, row 1 gives rank 0 and row 0 gives rank -1, hence null. The pointer goes
// into the vector and holds only until the next load.
const TFicheParametresModeleImpression::TypeInfoModele* TFicheParametresModeleImpression::ModeleDeLigne(int32_t ARow) const
{
    const int32_t rang = ARow - (FListeModelesImpression ? FListeModelesImpression->FixedRows() : 1);
    if (rang < 0 || size_t(rang) >= FListeDesModeles.size())
        return nullptr;
    return &FListeDesModeles[size_t(rang)];
}

// Shared by the constructor, a selection without a usable template, and the end of a deletion.
void TFicheParametresModeleImpression::ViderContenu()
{
    FListeContenu.clear();
    if (!FListeContenuDuModele)
        return;
    FListeContenuDuModele->InitialiserNombreLignes(0, 2);
    FListeContenuDuModele->setVisible(false);
}

void TFicheParametresModeleImpression::ListeModelesImpressionSurSelection()
{
    FListeContenu.clear();
    const TypeInfoModele* modele = nullptr;
    // LigneSelectionnee counts from 1 and leaves out the title, while ModeleDeLigne expects a grid
    // row. The second template answers 2, and 2 + 1 - 1 = 2 is its grid row, which becomes rank 1.
    if (FListeModelesImpression->NombreLignesSelectionnees() > 0)
        modele = ModeleDeLigne(int32_t(FListeModelesImpression->LigneSelectionnee(1))
                               + FListeModelesImpression->FixedRows() - 1);
    // An unreadable template is treated like no selection, and its file is not asked for prints.
    if (!modele || !modele->FichierLisible) {
        ViderContenu();
        return;
    }
    QStringList impressions;
    FMonde.Formats().ListerImpressionsDuFormat(modele->NumeroFormat, impressions);
    // Each known print once, in the order of the print table; unknown identifiers are skipped.
    std::set<int32_t> rangs;
    for (const QString& impression : impressions)
        if (const int32_t rang = ChercherRangImpression(impression); rang >= 0)
            rangs.insert(rang);
    // The set has both sorted and deduplicated: ranks found as 7, 3, 7 come out as 3, 7.
    FListeContenu.assign(rangs.begin(), rangs.end());
    FListeContenuDuModele->InitialiserNombreLignes(int32_t(FListeContenu.size()), 2);
    // Needed because an earlier ViderContenu has hidden the list.
    FListeContenuDuModele->setVisible(true);
    FListeContenuDuModele->Liste()->viewport()->update();
}

QStringList TFicheParametresModeleImpression::LibellesContenu() const
{
    QStringList libelles;
    for (int32_t rang : FListeContenu)
        libelles.append(IdentificationImpression(rang).Libelle());
    return libelles;
}

bool TFicheParametresModeleImpression::ListeModelesImpressionSurAutoriserHint(int32_t ARow) const
{
    const TypeInfoModele* modele = ModeleDeLigne(ARow);
    return modele && !modele->FichierLisible;
}

QString TFicheParametresModeleImpression::ListeModelesImpressionSurAccederHint(int32_t ARow) const
{
    const TypeInfoModele* modele = ModeleDeLigne(ARow);
    if (!modele || modele->FichierLisible)
        return QString();
    // The hint opens with the same sentence whatever the trouble; the reason added on a second
    // line tells a missing file from an unreadable one.
    QString hint = TxtFormat_(u"EcrModelesImpressionModeleIntrouvable", {modele->NomFichier, FMonde.DossierModeles()});
    if (!modele->Raison.isEmpty())
        hint += QLatin1Char('\n') + modele->Raison;
    return hint;
}

// First step of a deletion. A row without a template, or a page in consultation, resets the number
// to 0, so no earlier choice can be deleted by mistake.
QString TFicheParametresModeleImpression::ListeModelesImpressionSurAccederInfoFantome(int32_t ARow)
{
    const TypeInfoModele* modele = FModifiable ? ModeleDeLigne(ARow) : nullptr;
    FNumASupprimer = modele ? modele->NumeroFormat : 0;
    return modele ? modele->NomFichier : QString();
}

void TFicheParametresModeleImpression::ListeModelesImpressionSurSuppression()
{
    // The number is taken and cleared before any test or question, so after a No, or on a second
    // call, nothing remains to delete.
    const uint32_t numero = std::exchange(FNumASupprimer, 0);
    if (!FModifiable || numero == 0 || !FMonde.TableFormats().Existe(numero))
        return;
    // The name is read again from the table, so the question shows the one the base holds now and
    // not the one loaded with the list.
    TypeFormatImpression format;
    if (!FMonde.TableFormats().TryGet(numero, format))
        return;
    if (!FMonde.Confirmer(TxtFormat_(u"EcrModelesImpressionConfirmerSuppression", {format.NomDuFormat})))
        return;
    // A refusal is told but does not return: the reload below then shows what the base really
    // holds.
    if (TStatut s = FMonde.Formats().SupprimerFormatImpression(numero); !s)
        FMonde.Message(Txt_(u"EcrModelesImpressionSuppressionImpossible") + QLatin1Char('\n') + s.Message(), QString());
    // After a deletion the next template moves up into the freed row, so a selection kept by row
    // would point to another template. Selection and content are both cleared.
    ChargerListeModeles();
    FListeModelesImpression->DeselectionnerLignes();
    ViderContenu();
}

void TFicheParametresModeleImpression::RenommerModele(int32_t ACol, int32_t ARow)
{
    const TypeInfoModele* modele = ModeleDeLigne(ARow);
    if (!FModifiable || !modele || !modele->FichierLisible)
        return;
    // Number and name are copied because the loop must not depend on modele, a pointer into a
    // vector that a reload refills.
    const uint32_t numero = modele->NumeroFormat;
    const QString ancien = modele->NomFichier;
    QString texte = ancien;
    // A refused name is offered again, as typed, until it is accepted or given up.
    for (;;) {
        TypeToucheDeValidation touche{};
        // False means the input was given up: the template keeps its name and nothing is reloaded.
        if (!FMonde.SaisirTexte(FListeModelesImpression->Liste(), ACol, ARow, LongueurMaxNomModele, true, touche, texte))
            return;
        // Cleaning comes before the cut, so outer blanks do not use up the 30 characters: "
        // Conseil " becomes "Conseil".
        const QString nom = SansBlancsNiControles(texte).left(LongueurMaxNomModele);
        if (nom.isEmpty()) {
            FMonde.Message(Txt_(u"EcrModelesImpressionNomVide"), QString());
            continue;
        }
        // Must precede the search for a taken name, which would otherwise find this very template
        // and report its own name as existing.
        if (nom == ancien)
            return;
        // 0 means that no template bears this name.
        if (FMonde.TableFormats().GetNumeroModeleDeNom(nom) != 0) {
            FMonde.Message(Txt_(u"EcrModelesImpressionNomExistant"), QString());
            texte = nom;
            continue;
        }
        // The service may still refuse a name that passed the tests above; its reason is shown and
        // the input opens again on the cleaned name.
        if (TStatut s = FMonde.Formats().ModifierNomFormatImpression(numero, nom); !s) {
            FMonde.Message(Txt_(u"EcrModelesImpressionRenommageImpossible") + QLatin1Char('\n') + s.Message(), QString());
            texte = nom;
            continue;
        }
        ChargerListeModeles();
        return;
    }
}

// Draws both template columns: column 0 shows the name, the other the date, and an unreadable file
// colours the two cells alike.
void TFicheParametresModeleImpression::DessinerModele(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)
{
    TOzMStringList* liste = FListeModelesImpression ? FListeModelesImpression->Liste() : nullptr;
    TCanevas* canevas = liste ? liste->Canevas() : nullptr;
    TSXInfoColonneClientGraphique* colonne = ACol == 0 ? FColonneNom : FColonneDate;
    if (!canevas || !colonne)
        return;
    TypeInfosCelluleListe cellule;
    TSXInfoColonneClientGraphique::InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
    const TypeInfoModele* modele = ModeleDeLigne(ARow);
    if (!modele) {
        colonne->AfficherChaine(*canevas, cellule, false, QString(), DT_LEFT);
        return;
    }
    colonne->AfficherChaineEnCouleur(*canevas, cellule, false, Mesures.CouleurIllisible, !modele->FichierLisible,
                                     ACol == 0 ? modele->NomFichier : modele->DateMaj, DT_LEFT | DT_SINGLELINE);
}

void TFicheParametresModeleImpression::DessinerContenu(int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)
{
    TOzMStringList* liste = FListeContenuDuModele ? FListeContenuDuModele->Liste() : nullptr;
    TCanevas* canevas = liste ? liste->Canevas() : nullptr;
    if (!canevas || !FColonneContenu)
        return;
    TypeInfosCelluleListe cellule;
    TSXInfoColonneClientGraphique::InitialiserParametresCellule(cellule, 0, ARow, ARect, AEtat);
    // Computed here because ModeleDeLigne serves the other list. A row outside FListeContenu is
    // drawn with an empty text.
    const int32_t rang = ARow - FListeContenuDuModele->FixedRows();
    const QString texte = rang >= 0 && size_t(rang) < FListeContenu.size()
                              ? IdentificationImpression(FListeContenu[size_t(rang)]).Libelle()
                              : QString();
    FColonneContenu->AfficherChaine(*canevas, cellule, true, texte, DT_LEFT | DT_SINGLELINE);
}

void TFicheParametresModeleImpression::DessinerTitre(TSXSkinListe* AListe, TSXInfoColonneClientGraphique* AColonne,
                                                     QRect& ARect, const QString& ATitre)
{
    TCanevas* canevas = AListe ? AListe->Liste()->Canevas() : nullptr;
    if (!canevas || !AColonne)
        return;
    // The background goes first; filled afterwards, it would cover the text.
    canevas->RemplirRectangle(ARect);
    AColonne->AfficherTitre(*canevas, ARect.adjusted(0, Mesures.DecalageTitreColonne, 0, 0), ATitre);
}

// At 700 by 400 the lists start at y = 34 and are 356 high. If the template columns total 160, the
// left list gets min(160 + 20, 350 - 10) = 180, the right one starts at x = 210 and is 480 wide,
// and its column takes 460.
void TFicheParametresModeleImpression::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageParametre::resizeEvent(AEvenement);
    const int32_t haut = Mesures.HauteurTitrePage + Mesures.Marge;
    const int32_t hauteur = std::max(0, height() - haut - Mesures.Marge);
    FPanelTitre->setGeometry(0, 0, width(), Mesures.HauteurTitrePage);
    // The left list never passes half the page less the margin. In a very narrow page that bound
    // turns negative, and the outer max brings it back to 0.
    const int32_t largeurModeles = std::max(0, std::min(FListeModelesImpression->LargeurTotale() + Mesures.EcartListes,
                                                        width() / 2 - Mesures.Marge));
    FListeModelesImpression->setGeometry(Mesures.Marge, haut, largeurModeles, hauteur);
    const int32_t xContenu = Mesures.Marge + largeurModeles + Mesures.EcartListes;
    const int32_t largeurContenu = std::max(0, width() - xContenu - Mesures.Marge);
    FListeContenuDuModele->setGeometry(xContenu, haut, largeurContenu, hauteur);
    if (FColonneContenu)
        FColonneContenu->Largeur = std::max(Mesures.LargeurColonne, largeurContenu - Mesures.EcartListes);
}

} // namespace orv
