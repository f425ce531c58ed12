/*
 * Edits one of four small tables, chosen by FGenre, as a list in a rounded window. FEntrees holds
 * the record numbers in display order; Actualiser reloads it after a creation, an edit or a
 * deletion, then GererSelection brings the table's current record and the pencil in line with the
 * selection. Course types use the shared columns through FContexteColonnes, while the other kinds
 * have a single TColonneEdition that draws the cell and starts its edit. FConsultation, read once
 * at construction, turns off creation, changes and deletion.
 */
#include "screens/parametres/typologies/FicheEdition.h"

#include "business/civilites/EnveloppesCivilites.h"
#include "business/civilites/ListeCivilitesSkinnee.h"
#include "business/textes/Civilites.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Civilite.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "presentation/ponderations/DessinPonderation.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/application/Dialogues.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/ponderations/ValeurPonderationEditee.h"
#include "screens/parametres/typologies/ContexteColonnesMonde.h"
#include "screens/parametres/typologies/DureeChoisie.h"
#include "screens/parametres/typologies/FicheSelecAppelObligTypeCours.h"
#include "screens/parametres/typologies/GenresEtablissement.h"
#include "screens/parametres/typologies/Messages.h"
#include "screens/parametres/typologies/MondeTypologies.h"
#include "timetable/base/BaseXiOV.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

using G = TypeListeEdition;

constexpr int HauteurClientEdition = 220;
constexpr int HauteurLigneEdition = 19;

void InformerEdition(const QString& ATexte, const QString& ATitre = QString())
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

// The entries of a table in the order of its index, from rank APremierRang.
template <class TTable, class TIndex>
std::vector<uint32_t> EntreesDansLOrdre(TTable* ATable, TIndex* AIndex, uint32_t APremierRang)
{
    // Ranks count from 1, so the loop's upper bound is included. With a first rank of 2, a table
    // of one record gives an empty list, and a rank whose number is 0 is skipped.
    std::vector<uint32_t> r;
    const uint32_t nombre = uint32_t(ATable->NombreArticles());
    for (uint32_t rang = APremierRang; rang <= nombre; ++rang)
        if (const uint32_t n = AIndex->NumeroDuRang(rang); n != 0)
            r.push_back(n);
    return r;
}

QString CaptionEdition(G AGenre)
{
    switch (AGenre) {
    case G::Typologies:
        return Txt_(u"EcrEditionTypes");
    case G::Ponderations:
        return Txt_(u"SupConstPondérations2");
    case G::Civilites:
        return Txt_(u"SupConstCivilités2");
    case G::GenresEtablissement:
        break;
    }
    // Establishment kinds leave the switch to get here, as their title comes from a resource
    // string and not from the dictionary.
    return LoadResString(EcransTypologies_RS_TypeEtablissement);
}

} // namespace

std::vector<uint32_t> EntreesListeEdition(TBaseXiOV& ABase, TypeListeEdition AGenre)
{
    TBaseXiOV& base = ABase;
    switch (AGenre) {
    case G::Typologies:
        return TypologiesCoursTriees(base);
    case G::Ponderations:
        return EntreesDansLOrdre(base.XiPonderation(), base.XiPonderation()->FIndexParPONParValeur, 1);
    // Weightings are listed from rank 1. Civilities and establishment kinds start at rank 2, so
    // the record their index puts first is neither shown nor editable here.
    case G::Civilites:
        return EntreesDansLOrdre(base.XiCivilite(), base.XiCivilite()->FIndexParNom, 2);
    case G::GenresEtablissement:
        return EntreesDansLOrdre(base.XiGenreEtablissement(), base.XiGenreEtablissement()->FIndexParLibelle, 2);
    }
    return {};
}

// The one column of the weightings, civilities and establishment kinds.
class TFicheEdition::TColonneEdition : public TSXInfoColonneSkinnee
{
public:
    TColonneEdition(TFicheEdition& AFiche, int32_t ALargeur)
        : TSXInfoColonneSkinnee(QStringLiteral("1"), ALargeur, QString()), FFiche(AFiche)
    {
    }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!c)
            return;
        // A row without an entry gives 0 and is drawn as an empty cell by the last call below.
        const uint32_t n = FFiche.EntreeDeLigne(ARow);
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        QString texte;
        TBaseXiOV& base = FFiche.FMonde.Base();
        if (n != 0 && FFiche.FGenre == G::Ponderations) {
            // The empty text draws the cell itself first; the weighting is then painted on top of
            // it.
            AfficherChaine(*c, cellule, false, QString(), DT_LEFT);
            TGestionCourant<TypePonderation>* courant = base.XiPonderation()->_Courant();
            // DessinerCellulePonderation takes no record number, so the current record has to be
            // moved to this row's. Without the restore, each repaint would leave the current
            // record on the last row drawn instead of the selected one.
            courant->Sauver();
            if (courant->Acceder(n))
                DessinerCellulePonderation(base, c->Peintre(), ARect);
            (void)courant->Restaurer();
            return;
        }
        if (n != 0 && FFiche.FGenre == G::Civilites)
            NomCivilite(base, n, texte);
        if (n != 0 && FFiche.FGenre == G::GenresEtablissement) {
            TypeGenreEtablissement g;
            if (base.XiGenreEtablissement()->TryGet(n, g))
                texte = g.Libelle.EnChaine();
        }
        AfficherChaine(*c, cellule, false, texte, DT_LEFT | DT_SINGLELINE);
    }

    // Runs the edit of one cell, for a new entry or an existing one, then reloads the list.
    // AContinuer ends up true only for an accepted creation; a modification or a refusal leaves it
    // false.
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) override
    {
        const bool creation = OzmStringList && (OzmStringList->ModeState & AvecCreation) != 0;
        AContinuer = false;
        // Reloading sorts the entries again, so a renamed one may change rows. The selected
        // record's number is kept beforehand to find it afterwards.
        if (!creation)
            FFiche.RetenirEntree();
        bool accepte = false, deplace = false;
        switch (FFiche.FGenre) {
        // Course types have their own columns and are not edited through this one.
        case G::Typologies:
            return;
        case G::Ponderations: {
            // Gives the weighting editor the two facts it asks of a list: whether a creation is
            // under way and which record the edited row holds.
            struct TListe : IListePonderations
            {
                TFicheEdition& F;
                bool Creation;
                int32_t Row;
                TListe(TFicheEdition& AF, bool AC, int32_t AR) : F(AF), Creation(AC), Row(AR) {}
                bool EnCreation() override { return Creation; }
                uint32_t NumeroLigneCourante() override { return F.EntreeDeLigne(Row); }
            } liste(FFiche, creation, ARow);
            EditerValeurPonderation(FFiche.FMonde.Base(), DonnerDialoguesApplication(), FFiche.FMonde.SaisiePonderation(),
                                    liste, accepte, deplace);
            break;
        }
        case G::Civilites: {
            TListeCivilitesSkinnee liste(*FFiche.FListe, ACol, [this](int32_t ARangee) { return FFiche.EntreeDeLigne(ARangee); });
            // The edit answers why it changed nothing; the screen tells it once.
            QString titre;
            if (const TStatut s = EditerNomCivilite(FFiche.FMonde.Base(), liste, ARow, accepte, deplace, &titre); !s)
                (void)DonnerDialoguesApplication().OzmMessage(s.Message(), titre, TOzMMsgDlgType::MDTAlerte, MDBOK);
            break;
        }
        case G::GenresEtablissement:
            FFiche.EditerGenreEtablissement(ACol, ARow, ATouche, accepte);
            break;
        }
        AContinuer = creation && accepte;
        // Done even after a refusal. It must come before the reselection, which looks the record
        // up in the reloaded FEntrees.
        FFiche.Actualiser();
        if (!creation)
            FFiche.ReselectionnerEntreeRetenue();
    }

private:
    TFicheEdition& FFiche;
};

TFicheEdition::TFicheEdition(TypeListeEdition AGenre, IMondeTypologies& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, CaptionEdition(AGenre)), FGenre(AGenre), FMonde(AMonde),
      FConsultation(AMonde.EnConsultation())
{
    setObjectName(QString::fromLatin1(NomObjet));
    SetFermer(true);
    // Closing only hides the form; its owner still has to delete it.
    OnBoutonFermerTitreClick = [this] { hide(); };

    FListe = FairePossede<TSXSkinListe>(Client()).release();
    FListe->setObjectName(QStringLiteral("ListeParametresDonnees"));
    FListe->SetFixedCols(0);
    FListe->SetDefaultRowHeight(HauteurLigneEdition);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    TOzMStringList* liste = FListe->Liste();
    const bool typologies = FGenre == G::Typologies;
    // Outside consultation there is one more fixed row, 3 against 2 or 1 against 0, in step with
    // the AvecCreation option set below.
    if (typologies)
        FListe->SetFixedRows(FConsultation ? 2 : 3);
    else
        FListe->SetFixedRows(FConsultation ? 0 : 1);
    if (FConsultation) {
        liste->SetOzMOptions(0);
    } else {
        // Only course types allow several rows to be selected, which lets the pencil give them all
        // the same duration.
        liste->SetOzMOptions((typologies ? AvecMultiSelec : 0) | AvecCreation | AvecSuppression | AvecModification);
        // The words for "new" agree in French with pondération and civilité, both feminine.
        const bool feminin = FGenre == G::Ponderations || FGenre == G::Civilites;
        liste->LibelleCreationCourt = Txt_(feminin ? u"SupConstNouvelle1" : u"SupConstNouveau1");
        liste->LibelleCreationLong = Txt_(FGenre == G::Ponderations ? u"EcrEditionNouveauPonderationCliquez"
                                          : FGenre == G::Civilites  ? u"EcrEditionNouveauCiviliteCliquez"
                                                                    : u"EcrEditionNouveauTypeCliquez");
        FListe->SurSuppression = [this](TSXSkinListe*) { ListeParametresDonneesSurSuppression(); };
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const uint32_t n = EntreeDeLigne(ARow);
            QString texte;
            if (FGenre == G::Typologies)
                texte = NomTypologieCours(FMonde.Base(), n, false);
            else if (FGenre == G::Civilites)
                NomCivilite(FMonde.Base(), n, texte);
            else if (FGenre == G::Ponderations)
                texte = LibellePonderation(FMonde.Base(), n, TypeFormatPonderationStr::FPDefaut, false);
            else if (TypeGenreEtablissement g; FMonde.Base().XiGenreEtablissement()->TryGet(n, g))
                texte = g.Libelle.EnChaine();
            return texte;
        };
    }
    if (FGenre != G::Ponderations)
        liste->SetOptions(liste->Options() | goVertLine);

    if (typologies) {
        // The callbacks capture this form and the context is kept in its own member, so neither is
        // left calling a destroyed form.
        FContexteColonnes = ContexteColonnesDuMonde(
            FMonde, *this, [this](int32_t ARow) { return EntreeDeLigne(ARow); }, [this] { Actualiser(); },
            [](const QString& ATexte) { InformerEdition(ATexte); });
        AjouterColonnesTypologieCours(*FListe, FContexteColonnes, QString(), true);
    } else {
        const int32_t largeur = FGenre == G::Ponderations ? 180 : FGenre == G::Civilites ? 120 : 240;
        FListe->AjouterColonne(FairePossede<TColonneEdition>(*this, largeur));
        liste->DefinirOrdreCreation(1, 1);
    }
    // No cell is refused here: whether the list can be modified at all is settled by the options
    // above, which are 0 in consultation.
    FListe->SurRequeteModification = [](TSXSkinListe*, const TListCoord&) { return true; };
    FListe->SurTerminerCreation = [this](TOzMStringList*) {
        Actualiser();
        return true;
    };
    FListe->SurTerminerEdition = [this](TOzMStringList*) { Actualiser(); };
    FListe->SurParseur = [](TSXSkinListe*, const QString&) { return 0; };
    FListe->SurSelection = [this](TSXSkinListe*) { GererSelection(); };

    FBoutonValider = FairePossede<TSXbsSkinButton>(Client()).release();
    FBoutonValider->setObjectName(QStringLiteral("BoutonValider"));
    FBoutonValider->SetCaption(Txt_(u"EcrEditionQuitterEdition"));
    FBoutonValider->OnClick = [this] { hide(); };

    // A child of the list, so its position is in the list's coordinates. Panel and button exist
    // for all four kinds, hidden when not course types, which spares GererSelection and Disposer a
    // null test.
    FPanelCrayonDuree = new QWidget(FListe);
    FBtnCrayonDuree = CreerCrayonDuree(*FPanelCrayonDuree, [this] { BtnCrayonDureeClick(); });
    FPanelCrayonDuree->setVisible(typologies);

    // These come last: Actualiser reaches the pencil through GererSelection, and Disposer places
    // the list, the button and the panel created above.
    Actualiser();
    Disposer();
}

TFicheEdition::~TFicheEdition() = default;

void TFicheEdition::Ouvrir(const QPoint& ACoin)
{
    move(ACoin);
    Afficher();
}

int32_t TFicheEdition::LignesFixes() const
{
    return FListe->FixedRows();
}

// Reloads the entries from the base and resizes the list to match. FEntrees is replaced first
// because the row count is taken from it.
void TFicheEdition::Actualiser()
{
    FEntrees = EntreesListeEdition(FMonde.Base(), FGenre);
    FListe->InitialiserNombreLignes(int32_t(FEntrees.size()), 0);
    FListe->Liste()->viewport()->update();
    // The same selected row may now stand for another record, so the current record and the pencil
    // are worked out again.
    GererSelection();
}

// Makes the first selected entry the current record of its table, which the deletion of an
// establishment kind relies on. With an empty selection the current record stays where it was and
// only the pencil changes.
void TFicheEdition::GererSelection()
{
    const std::vector<uint32_t> selection = EntreesSelectionnees();
    if (!selection.empty()) {
        TBaseXiOV& base = FMonde.Base();
        const uint32_t n = selection.front();
        switch (FGenre) {
        case G::Typologies:
            (void)base.XiTypologieCours()->_Courant()->Acceder(n);
            break;
        case G::Ponderations:
            (void)base.XiPonderation()->_Courant()->Acceder(n);
            break;
        case G::Civilites:
            (void)base.XiCivilite()->_Courant()->Acceder(n);
            break;
        case G::GenresEtablissement:
            (void)base.XiGenreEtablissement()->_Courant()->Acceder(n);
            break;
        }
    }
    FBtnCrayonDuree->setEnabled(FGenre == G::Typologies && !selection.empty() && !FConsultation);
}

void TFicheEdition::RetenirEntree()
{
    const std::vector<uint32_t> selection = EntreesSelectionnees();
    // 0 stands for nothing to reselect, which is also the answer in consultation.
    FEntreeRetenue = FConsultation || selection.empty() ? 0 : selection.front();
}

void TFicheEdition::ReselectionnerEntreeRetenue()
{
    // The number is copied and cleared at once, so it serves for a single reselection.
    const uint32_t retenue = FEntreeRetenue;
    FEntreeRetenue = 0;
    if (retenue == 0)
        return;
    FListe->DeselectionnerLignes();
    // Looked up by record number, as its row may have changed. The selection counts from 1: an
    // entry found at index 4 is selected as 5. One that is no longer listed leaves nothing
    // selected.
    const auto p = std::find(FEntrees.begin(), FEntrees.end(), retenue);
    if (p != FEntrees.end())
        FListe->AjouterSelection(uint32_t(p - FEntrees.begin()) + 1);
    FListe->Liste()->viewport()->update();
    GererSelection();
}

// Deletes the selected entries of the shown kind. The first three kinds hand the whole selection
// to a function that asks for confirmation; establishment kinds are handled here, through the
// table's current record.
void TFicheEdition::ListeParametresDonneesSurSuppression()
{
    if (FConsultation)
        return;
    const std::vector<uint32_t> selection = EntreesSelectionnees();
    if (selection.empty())
        return;
    bool supprime = false;
    switch (FGenre) {
    case G::Typologies:
        supprime = SupprimerTypologiesCoursAvecConfirmation(FMonde.Base(), DonnerDialoguesApplication(), selection);
        break;
    case G::Ponderations:
        supprime = SupprimerPonderationsAvecConfirmation(FMonde.Base(), DonnerDialoguesApplication(), selection);
        break;
    case G::Civilites:
        supprime = SupprimerCivilitesAvecConfirmation(FMonde.Base(), DonnerDialoguesApplication(), selection);
        break;
    case G::GenresEtablissement:
        // Only the first selected kind counts.
        (void)FMonde.Base().XiGenreEtablissement()->_Courant()->Acceder(selection.front());
        // Both this test and the deletion take only the base, so the record must have been made
        // current just before. A kind that may not be deleted is reported without trying the
        // deletion.
        if (GenreEtablissementNonSupprimable(FMonde.Base()))
            InformerEdition(LoadResString(EcransTypologies_RS_GenreNonSupprimable), Txt_(u"SupEditeSuppressionImpossible"));
        else if (const TStatut s = SupprimerGenreEtablissementCourant(FMonde.Base()); s)
            supprime = true;
        else
            InformerEdition(s.Message(), Txt_(u"SupEditeSuppressionImpossible"));
        break;
    }
    // Cleared before the reload, otherwise the selected rows would stand for the entries that
    // moved up into them. After a refusal or a cancelled deletion the selection is kept.
    if (supprime)
        FListe->DeselectionnerLignes();
    Actualiser();
}

void TFicheEdition::BtnCrayonDureeClick()
{
    const std::vector<uint32_t> selection = EntreesSelectionnees();
    // The same conditions as those that enable the button in GererSelection.
    if (FGenre != G::Typologies || FConsultation || selection.empty())
        return;
    const std::optional<TStatut> statut = ModifierDureeChoisie(FMonde, this, selection);
    // No status means that no duration was chosen, so nothing was written and no reload is needed.
    // A failed status is shown, and the list is reloaded all the same.
    if (!statut)
        return;
    if (!*statut)
        InformerEdition(statut->Message());
    Actualiser();
    FBtnCrayonDuree->SetSourisDessus(false);
}

// Asks for the label in the cell until it is accepted or given up. A refused creation opens the
// cell again with the text just typed, while a refused modification ends after its message.
void TFicheEdition::EditerGenreEtablissement(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer)
{
    const bool creation = (FListe->Liste()->ModeState & AvecCreation) != 0;
    TXiGenreEtablissement* table = FMonde.Base().XiGenreEtablissement();
    // A creation has no record yet, hence 0; for a modification, 0 means that the row holds no
    // entry and ends the edit.
    const uint32_t genre = creation ? 0 : EntreeDeLigne(ARow);
    AContinuer = false;
    if (!creation && genre == 0)
        return;
    QString texte;
    if (TypeGenreEtablissement g; !creation && table->TryGet(genre, g))
        texte = g.Libelle.EnChaine();
    for (;;) {
        // Reset on each pass, so that the key reported is the one that ended the last input.
        ATouche = TypeToucheDeValidation::tvAucune;
        const bool valide = SaisirTexteDansCellule(FListe->Liste(), ACol, ARow, LongueurMaxLibelleGenreEtablissement, true,
                                                   false, nullptr, ATouche, texte);
        texte = texte.trimmed();
        // A cancelled input or a label made only of spaces ends the edit without a message, with
        // AContinuer still false.
        if (!valide || texte.isEmpty())
            return;
        // The new kind's number is not needed: the list is refilled and selects from its own rows.
        const TStatut reussi = creation ? CreerGenreEtablissement(FMonde.Base(), texte).Statut()
                                        : ModifierLibelleGenreEtablissement(FMonde.Base(), genre, texte);
        if (reussi) {
            // Creation goes on to a next entry only if a validation key ended the input; an
            // accepted modification answers false.
            AContinuer = creation && ATouche != TypeToucheDeValidation::tvAucune;
            return;
        }
        // Finds which message explains the refusal: a label already in the list, or a kind that
        // may not be changed. A creation does not question the table, having no record number, and
        // an exception counts as not modifiable.
        bool modifiable = true;
        try {
            modifiable = creation || table->EstModifiable(genre);
        } catch (const Exception&) {
            modifiable = false;
        }
        if (modifiable)
            InformerEdition(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"));
        else
            InformerEdition(LoadResString(EcransTypologies_RS_GenreParDefaut), Txt_(u"SupEditeModificationImpossible"));
        if (!creation)
            return;
    }
}

void TFicheEdition::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    // Laid out again at each showing, so that the form follows the column and button widths of
    // that moment.
    Disposer();
}

// Sizes the form from its list, then places the button and the pencil. Columns 240 wide give a
// client of 256 and a list of 248; columns 90 wide would give 106, which is raised to 120.
void TFicheEdition::Disposer()
{
    // As wide as its columns, a list 16 pixels in.
    int largeur = 16 + FListe->LargeurTotale();
    largeur = std::max(largeur, 120);
    Client()->setFixedSize(largeur, HauteurClientEdition);
    // The list ends at 4 + 183 = 187 and the button runs from 191 to 216, which leaves 4 pixels
    // around them. The button is at least 78 wide and set to the right: in a client of 256 it
    // starts at 174.
    FListe->setGeometry(4, 4, largeur - 8, HauteurClientEdition - 37);
    FBoutonValider->setGeometry(largeur - 4 - std::max(FBoutonValider->LargeurDuBouton(), 78), HauteurClientEdition - 29,
                                std::max(FBoutonValider->LargeurDuBouton(), 78), 25);
    const TRectCrayon zone = ZoneCrayonDuree(*FListe);
    // Refreshed before its size is read, as that size places the panel.
    FBtnCrayonDuree->Refresh();
    const QSize bouton = FBtnCrayonDuree->size();
    // Centred in its zone, then moved 2 pixels right: a zone 40 wide starting at 100 puts a button
    // 20 wide at 112. The panel is never lower than the button, even if the zone is.
    FPanelCrayonDuree->setGeometry(zone.Gauche + (zone.Largeur - bouton.width()) / 2 + 2, zone.Haut, bouton.width(),
                                   std::max(zone.Hauteur, bouton.height()));
    // Brought above the list's other child widgets, such as the viewport, which could otherwise
    // cover it.
    FPanelCrayonDuree->raise();
    adjustSize();
}

} // namespace orv
