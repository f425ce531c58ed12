/*
 * Shows the pairs of parts that share students on the left and the students of the current pair on
 * the right, and lets the user untick students or link the pairs. The lists keep no data: each row
 * is turned into a rank in the global tables behind PartiesElevesEnCommun and ElevesEnCommun,
 * whose current records are the state shared by drawing and clicks. These tables must be filled
 * before the dialog is shown. A change acts on the current record, then refreshes both lists and
 * the validation button. Validation writes the result into FBilan, and closing frees the tables.
 */
#include "screens/selection/internal/FichePartieElevesEnCommun.h"

#include "business/cumuls/ElevesEnCommun.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/PartieElevesEnCommun.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <QLabel>
#include <QStringList>

namespace orv {

namespace {

// The one fixed row is the title row, so data starts at grid row 1.
constexpr int32_t LignesFixes = 1;
constexpr int32_t HauteurLigne = 20;
constexpr int32_t Rouge = 0x000000FF;

uint32_t LigneDeRangee(int32_t ARangee)
{
    return ARangee < LignesFixes ? 0 : uint32_t(ARangee - LignesFixes + 1);
}

QString NomRessource(TBaseXiOV& ABase, uint32_t ARessource)
{
    // A number without a record gives an empty name, so the cell is drawn blank.
    TypeRessource r;
    return ABase.XiRessource()->TryGet(ARessource, r) ? r.Nom : QString();
}

QString NomEleve(TBaseXiOV& ABase, uint32_t AEleve)
{
    TypeEleve e;
    if (!ABase.XiEleve()->TryGet(AEleve, e))
        return QString();
    // The space is added only when there is a first name, so a student without one gets no
    // trailing blank.
    return e.Prenom.isEmpty() ? e.Nom : e.Nom + QLatin1Char(' ') + e.Prenom;
}

// The pair of rank ALigne in the pairs' order; 0 when none.
uint32_t PaireDeLigne(uint32_t ALigne)
{
    // There is no table once the dialog has closed, and a repaint may still ask for a row.
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    if (!parties || ALigne == 0)
        return 0;
    const std::vector<uint32_t> ordre = parties->NumerosDansLOrdre();
    return ALigne <= ordre.size() ? ordre[ALigne - 1] : 0;
}

// Headings are stored among the pairs and take a line of their own. They are told apart by having
// neither parts nor partitions; their class number may be set, or be 0 for the pairs across
// classes.
bool EstEntete(const TypePartieEleveEnCommun& APaire)
{
    return APaire.NumeroPartie1 == 0 && APaire.NumeroPartie2 == 0 && APaire.NumeroPartition1 == 0 &&
           APaire.NumeroPartition2 == 0;
}

} // namespace

// A column of the pairs: the first part, the link, the second part.
class TFichePartieElevesEnCommun::TColonneParties : public TSXInfoColonneSkinnee
{
public:
    // The column's name, "1", "2" or "3", decides what it draws, so the names given when the
    // columns are added must match the tests made here.
    TColonneParties(TFichePartieElevesEnCommun& AFiche, const QString& ANom, int32_t ALargeur, QString ATitre)
        : TSXInfoColonneSkinnee(ANom, ALargeur, QString()), FFiche(AFiche), FTitre(std::move(ATitre))
    {
        // Only the link takes the edit gesture.
        Editable = ANom == QStringLiteral("2");
    }
    void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr) {
            c->Police.setBold(true);
            AfficherTitre(*c, ARect, FTitre);
        }
    }
    // Each cell finds its pair again from its row, then takes one of three paths: heading, link
    // column, or name of a part. The first two return early.
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
        const uint32_t n = PaireDeLigne(LigneDeRangee(ARow));
        // A non-zero n also proves that the table exists, since PaireDeLigne gives 0 without one;
        // parties can be used from here on.
        if (!c || n == 0)
            return;
        const TypePartieEleveEnCommun& p = parties->Get(n);
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        // Selected lines are ranked from 1, and the count is tested first because there may be
        // none.
        const bool choisie = FFiche.ListeDeParties->NombreLignesSelectionnees() > 0 &&
                             FFiche.ListeDeParties->LigneSelectionnee(1) == LigneDeRangee(ARow);
        if (EstEntete(p)) {
            // The band is widened by one pixel on each side so that it runs unbroken across the
            // columns. Its text is drawn in the first column only, and class 0 takes the label for
            // the other classes.
            c->CouleurPinceau = TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, 1, 2);
            c->RemplirRectangle(ARect.adjusted(-1, 0, 1, 0));
            if (Nom == QStringLiteral("1"))
                c->DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_SINGLELINE,
                                 p.NumeroClasse != 0 ? NomRessource(FFiche.FBase, p.NumeroClasse)
                                                     : Txt_(u"EcrPartieElevesEnCommunLabelJauneAutresClasses"));
            return;
        }
        // A selected row keeps the brush left by the cell set-up; other rows get the background of
        // cells that can't be edited.
        if (!choisie)
            c->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
        if (Nom == QStringLiteral("2")) {
            // The link can be edited, so its cell is white where the part columns are not.
            if (!choisie)
                c->CouleurPinceau = 0x00FFFFFF;
            c->RemplirRectangle(ARect);
            const QImage* image = nullptr;
            // The state picks the picture, and Rien leaves none. Only the state Bonhomme has a
            // white variant for the selected row.
            switch (p.EtatDuLien) {
            case TypeEtatDuLien::Rien: break;
            case TypeEtatDuLien::Bonhomme:
                image = choisie ? &FFiche.BitmapLienEtudiantsSansLienBlanc : &FFiche.BitmapLienEtudiantsSansLien;
                break;
            case TypeEtatDuLien::Lien: image = &FFiche.BitmapLienAvecEtudiant; break;
            case TypeEtatDuLien::LienSsBonhomme: image = &FFiche.BitmapLien; break;
            }
            TXiRessource* ressources = FFiche.FBase.XiRessource();
            // Two classes without a student in common can't be linked, so their cell loses its
            // picture and goes back to the background of cells that can't be edited. Pairs with at
            // least one part that is not a class keep theirs.
            const bool classes = ressources->GenreRessourceNumero(p.NumeroPartie1) == TypeGenreRessource::Classe &&
                                 ressources->GenreRessourceNumero(p.NumeroPartie2) == TypeGenreRessource::Classe;
            if (classes && (p.EtatDuLien == TypeEtatDuLien::Rien || p.EtatDuLien == TypeEtatDuLien::LienSsBonhomme)) {
                image = nullptr;
                if (!choisie) {
                    c->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
                    c->RemplirRectangle(ARect);
                }
            }
            // The picture is centred as 26 by 8 pixels: in a cell 60 wide and 20 high it starts 17
            // from the left and 6 from the top.
            if (image && !image->isNull())
                c->DessinerImage(ARect.left() + (ARect.width() - 26) / 2, ARect.top() + (ARect.height() - 8) / 2, *image);
            return;
        }
        c->RemplirRectangle(ARect);
        const uint32_t partie = Nom == QStringLiteral("1") ? p.NumeroPartie1 : p.NumeroPartie2;
        c->DessinerTexte(ARect.adjusted(18, 2, 0, 0), DT_LEFT | DT_SINGLELINE, NomRessource(FFiche.FBase, partie));
    }
    // The edit gesture toggles the link at once. AContinuer is set to false because there is no
    // input field to open afterwards.
    void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        FFiche.BasculerLienDeLaPaire(LigneDeRangee(ARow));
        AContinuer = false;
    }

private:
    TFichePartieElevesEnCommun& FFiche;
    QString FTitre;
};

// A column of the students of the selected pair: the name, then a tick per part.
class TFichePartieElevesEnCommun::TColonneEleves : public TSXInfoColonneSkinnee
{
public:
    TColonneEleves(TFichePartieElevesEnCommun& AFiche, const QString& ANom, int32_t ALargeur)
        : TSXInfoColonneSkinnee(ANom, ALargeur, QString()), FFiche(AFiche)
    {
    }
    void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
        // The titles name the parts of the current pair, so nothing is drawn while no pair is
        // current.
        if (!c || !parties || !parties->Existe(parties->Courant()))
            return;
        const TypePartieEleveEnCommun& p = parties->Get(parties->Courant());
        c->Police.setBold(true);
        AfficherTitre(*c, ARect,
                      Nom == QStringLiteral("1")   ? Txt_(u"SupConstEtudiants")
                      : Nom == QStringLiteral("2") ? NomRessource(FFiche.FBase, p.NumeroPartie1)
                                                   : NomRessource(FFiche.FBase, p.NumeroPartie2));
    }
    void DessinerCellule(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        TXiEleveEnCommun* eleves = ElevesEnCommun();
        if (!c || !eleves)
            return;
        // Finding the student of a row moves the table's current record. It is put back at the
        // end, even when the row has no student, so that a repaint does not change which student
        // is current.
        const uint32_t avant = eleves->Courant();
        if (AccederNiemeEleve(LigneDeRangee(ARow))) {
            const TypeEleveEnCommun e = eleves->Get(eleves->Courant());
            if (Nom == QStringLiteral("1")) {
                const TypeEtatDuLien etat = EtatDuLienCourant();
                // A linked pair may keep its students in common, so their names are black; without
                // a link they are red, as still to be settled.
                const bool lie = etat == TypeEtatDuLien::Lien || etat == TypeEtatDuLien::LienSsBonhomme;
                c->CouleurPolice = lie ? 0 : Rouge;
                c->DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_SINGLELINE, NomEleve(FFiche.FBase, e.NumeroEleve));
            } else {
                c->CouleurPinceau = 0x00FFFFFF;
                c->RemplirRectangle(ARect);
                // The two ticks share one value: bit 2 is the first part and bit 1 the second. A
                // value of 3 ticks both columns, and 2 ticks the first part alone.
                const uint32_t bit = Nom == QStringLiteral("2") ? 2u : 1u;
                if ((e.EtatCochesEdites & bit) != 0 && !FFiche.BitmapCoche.isNull())
                    c->DessinerImage(ARect.left() + (ARect.width() - FFiche.BitmapCoche.width()) / 2,
                                     ARect.top() + (ARect.height() - FFiche.BitmapCoche.height()) / 2, FFiche.BitmapCoche);
            }
        }
        eleves->Acceder(avant);
    }

private:
    TFichePartieElevesEnCommun& FFiche;
};

TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TBaseXiOV& ABase, QWidget* AParent)
    : TFicheValidee(AParent, Txt_(u"EcrPartieElevesEnCommunTitre")), FBase(ABase)
{
    Client()->setFixedSize(810, 470);
    // The pictures are loaded before the labels because two of the labels are placed by picture
    // width.
    BitmapLien = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LienEntrePartie"));
    BitmapLienAvecEtudiant = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LienAvecEtudiants"));
    BitmapLienEtudiantsSansLienBlanc =
        ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LienEtudiantsSansLienBlanc"));
    BitmapLienEtudiantsSansLien = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LienEtudiantsSansLien"));
    BitmapCoche = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));

    // The label is released to its Qt parent, which deletes it. Its size is adjusted after the
    // font is set, so that the widths read further down are the real ones.
    const auto label = [this](const QString& ATexte, int AX, int AY) {
        QLabel* l = FairePossede<QLabel>(ATexte, Client()).release();
        l->setFont(QFont(QStringLiteral("Arial")));
        l->adjustSize();
        l->move(AX, AY);
        return l;
    };
    PremiereLigne = label(Txt_(u"EcrPartieElevesEnCommunPremiereLigne"), 10, 10);
    DeuxiemeLigne = label(Txt_(u"EcrPartieElevesEnCommunDeuxiemeLigne"), 10, 28);
    TroisiemeLigne = label(Txt_(u"EcrPartieElevesEnCommunTroisiemeLigne"), 10, 46);
    // The gap left between the two halves of the sentence is the room for the picture: with a
    // picture 26 wide and a first half 200 wide, the second half starts at 26 + 200 + 14 = 240.
    TroisiemeLigneSuite = label(Txt_(u"EcrPartieElevesEnCommunTroisiemeLigneSuite"),
                                BitmapLienAvecEtudiant.width() + TroisiemeLigne->width() + 14, 46);
    QuatriemeLigne = label(QStringLiteral("  ") + Txt_(u"EcrPartieElevesEnCommunQuatriemeLigne"), 10, 64);
    CinquiemeLigne = label(Txt_(u"EcrPartieElevesEnCommunCinquiemeLigne"), 10, 82);
    CinquiemeLignepoint = label(QStringLiteral("."), CinquiemeLigne->width() + BitmapLienEtudiantsSansLien.width(), 82);

    QWidget* panneau = FairePossede<QWidget>(Client()).release();
    panneau->setGeometry(0, 100, 810, 335);
    TitreListeDePartie = FairePossede<TSXSkinPanelTitre>(panneau).release();
    TitreListeDePartie->setGeometry(4, 4, 439, 24);
    TitreListeDePartie->SetCaption(Txt_(u"EcrPartieElevesEnCommunListeDePartie"));
    TitreEleveConcerne = FairePossede<TSXSkinPanelTitre>(panneau).release();
    TitreEleveConcerne->setGeometry(447, 4, 359, 24);
    ListeDeParties = FairePossede<TSXSkinListe>(panneau).release();
    ListeDeParties->setGeometry(4, 34, 439, 301);
    ListeDeParties->Liste()->SetOzMOptions(AvecModification);
    ListeEleves = FairePossede<TSXSkinListe>(panneau).release();
    ListeEleves->setGeometry(449, 34, 359, 301);
    // Both lists need the same single fixed row, because LigneDeRangee serves them both.
    for (TSXSkinListe* l : {ListeDeParties, ListeEleves}) {
        l->SetFixedCols(0);
        l->SetFixedRows(LignesFixes);
        l->SetDefaultRowHeight(HauteurLigne);
    }
    // The value returned tells the list whether the row may be selected; refusing it keeps the
    // selection off the headings.
    ListeDeParties->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeDePartiesSurRequeteSelection(LigneDeRangee(C.Y));
    };
    // The column is passed on too, since a click here means a tick for one part or the other.
    ListeEleves->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeElevesSurRequeteSelection(C.X, LigneDeRangee(C.Y));
    };

    BoutonRetablir = FairePossede<TSXbsSkinButton>(Client()).release();
    BoutonRetablir->setGeometry(110, 441, 132, 25);
    BoutonRetablir->SetCaption(Txt_(u"EcrPartieElevesEnCommunRetablir"));
    BoutonRetablir->OnClick = [this] { BoutonRetablirClick(); };
    BoutonAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BoutonAnnuler->setGeometry(646, 441, 78, 25);
    BoutonAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BoutonAnnuler->SetCancel(true);
    BoutonAnnuler->OnClick = [this] { Fermer(false); };
    BoutonValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BoutonValider->setGeometry(728, 441, 78, 25);
    BoutonValider->SetCaption(Txt_(u"SupConstValider"));
    // Validation comes before closing because it reads the tables that closing frees. If it
    // throws, the dialog stays open with its tables.
    BoutonValider->OnClick = [this] {
        BoutonValiderClick();
        Fermer(true);
    };
    BoutonValider->setEnabled(false);
}

TFichePartieElevesEnCommun::~TFichePartieElevesEnCommun() = default;

void TFichePartieElevesEnCommun::AfficherElevesEnCommun(TypeBilanElevesEnCommun& ABilan)
{
    InitialiserAffichageListeDePartiesEleveEnCommun();
    // The report restarts empty but carries over the caller's three counters, so the figures
    // returned below start from them.
    FBilan = TypeBilanElevesEnCommun{};
    FBilan.NbCoursDepositionnes = ABilan.NbCoursDepositionnes;
    FBilan.NbCoursModifies = ABilan.NbCoursModifies;
    FBilan.NbGroupesModifies = ABilan.NbGroupesModifies;
    ListeDeParties->DeselectionnerLignes();
    ListeDeParties->AjouterSelection(2);
    if (TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun())
        parties->Acceder(PaireDeLigne(2));
    InitialiserAffichageListeEleveEnCommun();
    ActualiserValider();
    // By the time this returns, closing has freed the tables, so what follows relies on FBilan
    // alone.
    const bool valide = Executer();
    ABilan.NbCoursDepositionnes = FBilan.NbCoursDepositionnes;
    ABilan.NbCoursModifies = FBilan.NbCoursModifies;
    ABilan.NbGroupesModifies = FBilan.NbGroupesModifies;
    // The lists are moved out, as FBilan is emptied just after. The refusals are not handed back:
    // the user has already been told of them.
    ABilan.LstCoursAExt = std::move(FBilan.LstCoursAExt);
    ABilan.LstGroupeAExt = std::move(FBilan.LstGroupeAExt);
    FBilan = TypeBilanElevesEnCommun{};
    // Annule is only ever raised here; a validated dialog leaves the caller's value as it was.
    if (!valide)
        ABilan.Annule = true;
}

void TFichePartieElevesEnCommun::AjusterNombreLignes(TSXSkinListe* AListe, uint32_t ANombre)
{
    // The count is made signed before the subtraction, so an empty table gives 1 + 0 - 1 = 0 and
    // does not wrap. The maximum below then keeps two rows, the title and a blank one.
    const int32_t voulu = LignesFixes + int32_t(ANombre) - 1;
    if (voulu == AListe->RowCount())
        AListe->Liste()->viewport()->update();
    else
        AListe->SetRowCount(std::max(voulu, LignesFixes + 1));
    // The list's own line count is set only when there are lines to show.
    if (ANombre > 0)
        AListe->InitialiserNombreLignes(int32_t(ANombre), 2, 0);
}

void TFichePartieElevesEnCommun::InitialiserAffichageListeDePartiesEleveEnCommun()
{
    (void)ListeDeParties->SupprimerColonnes(false);
    // No table counts as no lines. The columns are removed and added again on each call, so a
    // second call does not double them.
    AjusterNombreLignes(ListeDeParties, PartiesElevesEnCommun() ? PartiesElevesEnCommun()->NombreArticles() : 0);
    ListeDeParties->AjouterColonne(
        FairePossede<TColonneParties>(*this, QStringLiteral("1"), 178, Txt_(u"EcrPartieElevesEnCommunPartie1")));
    ListeDeParties->AjouterColonne(
        FairePossede<TColonneParties>(*this, QStringLiteral("2"), 60, Txt_(u"EcrPartieElevesEnCommunLien")));
    ListeDeParties->AjouterColonne(
        FairePossede<TColonneParties>(*this, QStringLiteral("3"), 178, Txt_(u"EcrPartieElevesEnCommunPartie2")));
    // The group of pairs across classes, when there is one, comes first.
    if (TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun()) {
        const uint32_t premiere = PaireDeLigne(1);
        if (premiere != 0 && parties->Get(premiere).NumeroClasse == 0)
            TitreListeDePartie->SetCaption(QStringLiteral("  ") + Txt_(u"EcrPartieElevesEnCommunListeDePartieOuDiplome"));
    }
}

QString TFichePartieElevesEnCommun::TexteTitreEleves() const
{
    return Txt_(u"EcrPartieElevesEnCommunElevesConcernes") + QStringLiteral(" : ") + TexteElevesEnCommun();
}

// Rebuilds the title, row count and columns from the current pair, so callers must make the right
// pair current first. It is called after each change, as the count in the title and the ticks
// depend on it.
void TFichePartieElevesEnCommun::InitialiserAffichageListeEleveEnCommun()
{
    TitreEleveConcerne->SetCaption(TexteTitreEleves());
    (void)ListeEleves->SupprimerColonnes(false);
    AjusterNombreLignes(ListeEleves, NombreElevesDuCouple());
    ListeEleves->AjouterColonne(FairePossede<TColonneEleves>(*this, QStringLiteral("1"), 140));
    ListeEleves->AjouterColonne(FairePossede<TColonneEleves>(*this, QStringLiteral("2"), 98));
    ListeEleves->AjouterColonne(FairePossede<TColonneEleves>(*this, QStringLiteral("3"), 98));
}

bool TFichePartieElevesEnCommun::ListeDePartiesSurRequeteSelection(uint32_t ALigne)
{
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    const uint32_t n = PaireDeLigne(ALigne);
    // Headings and lines past the end are refused before the current pair is moved, so such a
    // click leaves the student list as it was.
    if (!parties || n == 0 || EstEntete(parties->Get(n)))
        return false;
    parties->Acceder(n);
    InitialiserAffichageListeEleveEnCommun();
    return true;
}

bool TFichePartieElevesEnCommun::ListeElevesSurRequeteSelection(int32_t AColonne, uint32_t ALigne)
{
    // Column 0 is the name, and columns 1 and 2 are the ticks of the first and second part. The
    // column is tested first, so a click on a name does not move the current student; a click on a
    // tick makes its student current for BasculerEleve.
    if ((AColonne != 1 && AColonne != 2) || !AccederNiemeEleve(ALigne))
        return false;
    BasculerEleve(AColonne);
    InitialiserAffichageListeEleveEnCommun();
    // Unticking a student can change the state of the link, so the pairs are repainted too. The
    // result is false even after a change, because a tick must not select its row.
    ListeDeParties->Liste()->viewport()->update();
    ActualiserValider();
    return false;
}

void TFichePartieElevesEnCommun::BasculerLienDeLaPaire(uint32_t ALigne)
{
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    const uint32_t n = PaireDeLigne(ALigne);
    if (!parties || n == 0 || EstEntete(parties->Get(n)))
        return;
    // The free function works on the current pair, so the pair is made current first.
    parties->Acceder(n);
    // The qualifier is required: this method has the same name and would hide the free function. A
    // refusal, such as two classes with no student left in common, is told to the user and leaves
    // the link as it was.
    if (!orv::BasculerLienDeLaPaire(FBase))
        OzmMessage(true, Txt_(u"EcrPartieElevesEnCommunLienImpossible"), Txt_(u"EcrAffLiensLienImpossible"),
                   TOzMMsgDlgType::MDTInformation, MDBOK);
    ActualiserValider();
    InitialiserAffichageListeEleveEnCommun();
    ListeDeParties->Liste()->viewport()->update();
}

void TFichePartieElevesEnCommun::BoutonRetablirClick()
{
    // Restoring can touch every pair, not just the current one, so the button, the students and
    // the pairs are all refreshed.
    RetablirTousLesLiens(FBase);
    ActualiserValider();
    InitialiserAffichageListeEleveEnCommun();
    ListeDeParties->Liste()->viewport()->update();
}

void TFichePartieElevesEnCommun::BoutonValiderClick()
{
    Possede<IFichePatience> patience = DonnerDialoguesApplication().CreerFichePatience(
        Txt_(u"SupConstTraitement_en_cours_...7"), QString(), false, false, false);
    // The application may supply no waiting box, so each use of it is guarded.
    if (patience)
        patience->Afficher();
    try {
        ValiderElevesEnCommun(FBase, FBilan);
    } catch (...) {
        // The box is hidden on failure too, or it would stay up after the error. The same
        // exception is then passed on, which also skips the closing.
        if (patience)
            patience->Masquer();
        throw;
    }
    if (patience)
        patience->Masquer();
    // What the services refused is told once, each reason on its line, so that a validation
    // that left students or links as they were does not look done.
    if (!FBilan.Refus.empty()) {
        // Several students may be refused for the same reason; three identical refusals show as
        // one line.
        QStringList lignes(FBilan.Refus.begin(), FBilan.Refus.end());
        lignes.removeDuplicates();
        OzmMessage(true, lignes.join(QLatin1Char('\n')), Txt_(u"EcrPartieElevesEnCommunTitre"), TOzMMsgDlgType::MDTAlerte,
                   MDBOK);
    }
}

void TFichePartieElevesEnCommun::ActualiserValider()
{
    // Validation stays closed while a pair still has students to settle. Unticking the students or
    // linking the pair can lift this, so each method that changes either calls this one.
    BoutonValider->setEnabled(!ExisteCoupleAvecEleves());
}

void TFichePartieElevesEnCommun::Fermer(bool AValide)
{
    // The check's tables go with the dialog, whatever the button.
    LibererElevesEnCommun();
    // Once the tables are freed the accessors give null, which is why the drawing code tests for
    // it: a cell may be repainted before the window has gone.
    TFicheValidee::Fermer(AValide);
}

// The dialog is created without a parent and handed over with its ownership, so the caller decides
// how long it lives.
Possede<IFicheElevesEnCommuns> CreerFichePartieElevesEnCommun(TBaseXiOV& ABase)
{
    return FairePossede<TFichePartieElevesEnCommun>(ABase);
}

} // namespace orv
