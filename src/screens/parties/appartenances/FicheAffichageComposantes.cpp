/*
 * Shows the components of the single selected group and carries additions and removals to the
 * world object. Actualiser turns the selected relations into FGroupe and FLignes, and the drawing,
 * selection and deletion code then reads those two, so they must change together with the list's
 * row count. Additions pass a local check before the world's service is called, while removals
 * leave the check to the service. Both gather refusals as distinct reasons and tell them in one
 * alert. After an accepted change the course sheet is read again, and the creation and deletion
 * actions finish by refreshing the groups list's rows and then this frame.
 */
#include "screens/parties/appartenances/FicheAffichageComposantes.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/Canevas.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "rules/noms/NomsRessources.h"
#include "rules/traitement/LiensRessourcesCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parties/appartenances/MondeComposantes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QAction>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int32_t KHauteurTitreComposantes = 24;
constexpr int32_t KEcartComposantes = 6;
constexpr int32_t KHauteurLigneComposantes = 19;
// Taken off the list's width in RedimensionnerCadre, so that the two columns leave this room at
// the right.
constexpr int32_t KLargeurAscenseurComposantes = 17;
// The room the frame needs and the name column's width, by size class 1 to 7.
constexpr TLargeursParClasse KLargeursNecessairesComposantes = {250, 320, 375, 435, 435, 435, 435};
constexpr int32_t KLargeursNomComposantes[7] = {200, 250, 320, 370, 370, 370, 370};

// Fills and writes one body cell. An unselected cell gets the list's non-editable colour, while a
// selected one keeps the brush already on the canvas, which lets the selection show. Numbers go to
// the right, names to the left.
void DessinerCelluleComposante(TOzMStringList* L, const QRect& ARect, const QString& ATexte, bool ANombre,
                               bool ASelectionnee)
{
    TCanevas* canevas = L->Canevas();
    if (!canevas)
        return;
    // The canvas belongs to the list and serves the other cells too, so the brush is kept here and
    // put back at the end.
    const int32_t pinceau = canevas->CouleurPinceau;
    if (!ASelectionnee)
        canevas->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(L);
    canevas->RemplirRectangle(ARect);
    canevas->DessinerTexte(ARect.adjusted(3, 0, -3, 0), (ANombre ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE,
                           ATexte);
    canevas->CouleurPinceau = pinceau;
}

// Leaves the font non-bold whatever it was before. The body cells do not set the weight
// themselves, so they would come out bold without the last line.
void DessinerTitreComposante(TOzMStringList* L, const QRect& ARect, const QString& ATexte)
{
    TCanevas* canevas = L->Canevas();
    if (!canevas)
        return;
    canevas->RemplirRectangle(ARect);
    canevas->Police.setBold(true);
    canevas->DessinerTexte(ARect.adjusted(3, 0, -3, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE, ATexte);
    canevas->Police.setBold(false);
}

} // namespace

// The order matters: InitialiserListe needs the list, and Actualiser needs the label, the title
// and the columns. Each control is released to its Qt parent, which then owns it; the public
// pointers in the class only refer to it.
TFicheAffichageComposantes::TFicheAffichageComposantes(QWidget* AProprietaire, IMondeComposantes& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursNecessairesComposantes, true), FMonde(AMonde)
{
    LabelMessageAucuneSelection = FairePossede<QLabel>(Txt_(u"EcrAffComposanteAucuneSelection"), this).release();
    LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);
    TitreListeComposantes = FairePossede<TSXSkinPanelTitre>(this).release();
    TitreListeComposantes->setObjectName(QStringLiteral("TitreListeComposantes"));
    ListeComposantes = FairePossede<TSXSkinListe>(this).release();
    ListeComposantes->setObjectName(QStringLiteral("ListeComposantes"));
    ListeComposantes->SetDefaultRowHeight(KHauteurLigneComposantes);

    TMenuContextuel* menu = ListeComposantes->MenuContextuel();
    MenuToutSelectionner = menu->AjouterMenuItem(1, 1);
    MenuToutSelectionner->setText(Txt_(u"SupConstToutSelectionner"));
    QObject::connect(MenuToutSelectionner, &QAction::triggered, this, [this] {
        // Selection ranks start at 1 and count component lines only, so rank 1 is FLignes[0]. The
        // grid rows handled by LigneDeRang are numbered differently.
        for (size_t l = 1; l <= FLignes.size(); ++l)
            ListeComposantes->AjouterSelection(uint32_t(l));
        ListeComposantes->Liste()->update();
    });
    MenuSupprimer = menu->AjouterMenuItem(1, 2);
    MenuSupprimer->setText(Txt_(u"SupConstSupprimer_la_sélection4"));
    QObject::connect(MenuSupprimer, &QAction::triggered, this, [this] { ListeComposantesSurSuppression(); });
    menu->OnBeforePopup = [this](TMenuContextuel*) { PreparerMenu(); };

    InitialiserListe();
    Actualiser();
}

// Left to Qt, the list would be deleted by the QWidget base destructor, after FLignes has been
// destroyed, while its column callbacks still hold this frame. The pointer is cleared before the
// deletion starts.
TFicheAffichageComposantes::~TFicheAffichageComposantes()
{
    // The columns reach the lines: they go with the list first.
    Possede<TSXSkinListe>(std::exchange(ListeComposantes, nullptr)).reset();
}

bool TFicheAffichageComposantes::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

// Called from the constructor alone, so the access read here fixes the deletion option and the
// callbacks for the frame's life. PreparerMenu and the two actions ask for the access again when
// they run.
void TFicheAffichageComposantes::InitialiserListe()
{
    TOzMStringList* grille = ListeComposantes->Liste();
    const bool consultation = Consultation();
    grille->LibelleCreationCourt = Txt_(u"SupAffRessourceAjouter");
    grille->LibelleCreationLong = Txt_(u"EcrAffComposanteAjouter");
    TOzMOptions options = (grille->OzMOptions() | AvecMultiSelec | AvecCreation | AvecModification) & ~AvecSuppression;
    if (!consultation)
        options |= AvecSuppression;
    grille->SetOzMOptions(options);
    // Two rows are about to be fixed, so the grid is first given at least one row beyond them.
    if (ListeComposantes->RowCount() <= 2)
        ListeComposantes->SetRowCount(3);
    ListeComposantes->SetFixedRows(2);
    if (consultation) {
        ListeComposantes->SurSuppression = nullptr;
        ListeComposantes->SurAccederInfoFantome = nullptr;
    } else {
        ListeComposantes->SurSuppression = [this](TSXSkinListe*) { ListeComposantesSurSuppression(); };
        ListeComposantes->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const TypeLigneComposante* l = LigneDeRang(ARow);
            return l ? NomComposante(l->NumeroRessource) : QString();
        };
    }
    (void)ListeComposantes->SupprimerColonnes(false);
    // The order of creation gives the column numbers: the name is column 1 and the head-count
    // column 2, as RedimensionnerCadre expects. The widths given here are replaced at the first
    // resize.
    auto nom = grille->CreerColonne(QStringLiteral("1"), 242);
    nom->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& R, TListOzMDrawState) {
        DessinerTitreComposante(L, R, Txt_(u"SupConstNom"));
    };
    // The callback looks its line up again at each drawing instead of keeping a pointer, because
    // Actualiser replaces the whole of FLignes. A row without a component draws nothing here.
    nom->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& R, TListOzMDrawState E) {
        if (const TypeLigneComposante* l = LigneDeRang(ARow))
            DessinerCelluleComposante(L, R, NomComposante(l->NumeroRessource), false, (E & EtatCelluleSelectionnee) != 0);
    };
    // The creation line opens the selection box; in consultation it only ends the input.
    nom->ProcedureEdition = [this](TOzMStringList*, int32_t, int32_t, TypeToucheDeValidation& T, bool& C) {
        EditerCreation(T, C);
    };
    ListeComposantes->AjouterColonne(std::move(nom));
    // The head-count is the entered one or the students', as the base says.
    const TBaseXiOV& base = FMonde.Base();
    // A base without configuration parameters gets the students' hint. The choice is made once, so
    // a later change of the setting shows only in a newly built frame.
    const bool saisi = base.ParametresConfiguration() && base.ParametresConfiguration()->FGestionEffectifSaisi;
    auto effectif = grille->CreerColonne(QStringLiteral("2"), 42, 0,
                                         Txt_(saisi ? u"EcrClasseHintEffectifSaisi" : u"EcrAffComposanteHintEffectifEleve"));
    effectif->Editable = false;
    effectif->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& R, TListOzMDrawState) {
        DessinerTitreComposante(L, R, Txt_(u"SupConstEff.2"));
    };
    effectif->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& R, TListOzMDrawState E) {
        if (const TypeLigneComposante* l = LigneDeRang(ARow))
            DessinerCelluleComposante(L, R, FMonde.TexteEffectif(l->NumeroRessource), true,
                                      (E & EtatCelluleSelectionnee) != 0);
    };
    ListeComposantes->AjouterColonne(std::move(effectif));
}

// Converts a grid row to a component line by taking off the fixed rows. With two fixed rows and
// three components, row 2 gives FLignes[0], row 4 gives FLignes[2], and rows 1 and 5 give null.
// The pointer holds only until the next Actualiser.
const TypeLigneComposante* TFicheAffichageComposantes::LigneDeRang(int32_t ARow) const
{
    const int32_t l = ARow - ListeComposantes->FixedRows();
    return l >= 0 && l < int32_t(FLignes.size()) ? &FLignes[size_t(l)] : nullptr;
}

QString TFicheAffichageComposantes::NomComposante(uint32_t ARessource) const
{
    return TNomsRessources(FMonde.Base(), FMonde.ParametresClient())
        .NomClasse(ARessource, true, TypeGenreAffichage::GA_Liste);
}

// ---- refresh

void TFicheAffichageComposantes::ActualiserCadre(bool)
{
    Actualiser();
}

// Rebuilds the whole display from the current selection and can be called at any time after
// construction.
void TFicheAffichageComposantes::Actualiser()
{
    // The selection is kept by rank, and the ranks are about to stand for other components, so it
    // is dropped before the lines change.
    ListeComposantes->DeselectionnerLignes();
    const std::vector<uint32_t> ressources = TRelationRessources::RelationsEnRessources(FMonde.Base(),
                                                                                        FMonde.RelationsSelectionnees());
    TBaseXiOV& base = FMonde.Base();
    TypeRessource groupe;
    // The count is tested first, since front() on an empty vector is undefined. One selected
    // promotion passes the count but fails on the kind, and so shows the message like an empty
    // selection.
    const bool unGroupe = ressources.size() == 1 && base.XiRessource()->TryGet(ressources.front(), groupe)
                          && groupe.Genre == TypeGenreRessource::Groupe;
    // Zero stands for no group, and EditerCreation and ListeComposantesSurSuppression do nothing
    // while it holds.
    FGroupe = unGroupe ? ressources.front() : 0;
    const TNomsRessources noms(base, FMonde.ParametresClient());
    FLignes = unGroupe ? ConstruireLignesComposantes(base, noms, FGroupe) : std::vector<TypeLigneComposante>{};
    TitreListeComposantes->SetCaption(unGroupe ? noms.NomGroupe(FGroupe, true, TypeGenreAffichage::GA_Liste)
                                                     + QStringLiteral(" - ") + Txt_(u"EcrAffComposanteComposantesDe")
                                               : QLatin1Char(' ') + Txt_(u"SupConstComposantes1"));
    TitreListeComposantes->setVisible(unGroupe);
    ListeComposantes->setVisible(unGroupe);
    LabelMessageAucuneSelection->setVisible(!unGroupe);
    // The row count must follow FLignes, as the drawing callbacks find their component by
    // position.
    ListeComposantes->InitialiserNombreLignes(int32_t(FLignes.size()), 0);
    Disposer();
}

// ---- the checked operations

namespace {

// Told once, the reasons one a line; nothing for none.
void SignalerRefusAjout(IMondeComposantes& AMonde, const QStringList& ARaisons)
{
    if (!ARaisons.isEmpty())
        AMonde.Alerte(Txt_(u"SupAffGroupeAjoutImpossible"), ARaisons.join(QLatin1Char('\n')));
}

void SignalerRefusSuppression(IMondeComposantes& AMonde, const QStringList& ARaisons)
{
    // Unlike the refusal of an addition, which has its sentence as the title, this one leaves the
    // title empty and puts the sentence above the reasons.
    if (!ARaisons.isEmpty())
        AMonde.Alerte(QString(), Txt_(u"SupAffGroupeSuppressionComposanteImpossible") + QStringLiteral("\n")
                                     + ARaisons.join(QLatin1Char('\n')));
}

// The group's protected courses kept their components: one course "has", several "have".
void SignalerCoursProtegesDuGroupe(IMondeComposantes& AMonde, int32_t ANombre)
{
    if (ANombre != 0)
        AMonde.InformerCoursProteges(ANombre, Txt_(ANombre < 2 ? u"SupAffGroupeIlA" : u"SupAffGroupeIlsOnt")
                                                  + QLatin1Char(' ') + Txt_(u"SupAffGroupeConserverLesComposantes"));
}

// The removal check runs in the group service; its refusal is told by the caller.
TStatut SoustraireComposanteDuGroupe(IMondeComposantes& AMonde, uint32_t AComposante, uint32_t AGroupe)
{
    // Counted before the service changes the group, but told only after it has accepted, so a
    // refused removal says nothing of protected courses.
    const int32_t proteges = AMonde.NombreCoursProtegesDuGroupe(AGroupe);
    TStatut s = AMonde.SoustraireComposante(AComposante, AGroupe);
    if (s) {
        SignalerCoursProtegesDuGroupe(AMonde, proteges);
        AMonde.RelireFicheCours();
    }
    return s;
}

} // namespace

bool SoustraireComposanteAvecControle(IMondeComposantes& AMonde, uint32_t AComposante, uint32_t AGroupe)
{
    const TStatut s = SoustraireComposanteDuGroupe(AMonde, AComposante, AGroupe);
    QStringList raisons;
    AjouterRaisonDistincte(raisons, s.Message());
    // A refusal by the service without a text still gets a general message, so a removal never
    // fails silently. AjouterComposanteAvecControle differs here, as an empty text there means a
    // refusal meant to stay silent.
    if (!s && raisons.isEmpty())
        raisons << MsgEchecSansRaison();
    SignalerRefusSuppression(AMonde, raisons);
    return s.EstSucces();
}

// The service is reached only when the check answers Autorise. Choosing the group itself, a
// component already linked and a new one makes a single service call, for the last.
TStatut TFicheAffichageComposantes::AjouterComposante(uint32_t AComposante, uint32_t AGroupe)
{
    switch (TLiensRessourcesCours::TesterAjoutComposanteGroupe(FMonde.Base(), AComposante, AGroupe)) {
    case TypeCodeAjoutGroupe::Autorise:
        break;
    case TypeCodeAjoutGroupe::DejaDansLeGroupe:
        return TStatut::Echec(Txt_(u"SupAffGroupeAjoutImpossibleComposanteLiee"));
    case TypeCodeAjoutGroupe::EmploisDuTempsIncompatibles:
        return TStatut::Echec(Txt_(u"SupAffGroupeAjoutImpossibleComposanteAvoirCours1"));
    case TypeCodeAjoutGroupe::IndisponibilitesIncompatibles:
        return TStatut::Echec(Txt_(u"SupAffGroupeAjoutImpossibleComposanteIndispo"));
    default:
        // Not a component or a group, a missing resource, the group itself: refused silently.
        return TStatut::Echec(QString());
    }
    const int32_t proteges = FMonde.NombreCoursProtegesDuGroupe(AGroupe);
    // A refusal by the service leaves here with its own message, before the protected courses are
    // told or the course sheet is read again.
    if (TStatut s = FMonde.AjouterComposante(AComposante, AGroupe); !s)
        return s;
    SignalerCoursProteges(proteges);
    FMonde.RelireFicheCours();
    return TStatut::Succes();
}

TStatut TFicheAffichageComposantes::SoustraireComposante(uint32_t AComposante, uint32_t AGroupe)
{
    return SoustraireComposanteDuGroupe(FMonde, AComposante, AGroupe);
}

bool TFicheAffichageComposantes::AjouterComposanteAvecControle(uint32_t AComposante, uint32_t AGroupe)
{
    const TStatut s = AjouterComposante(AComposante, AGroupe);
    QStringList raisons;
    AjouterRaisonDistincte(raisons, s.Message());
    SignalerRefusAjout(FMonde, raisons);
    return s.EstSucces();
}

void TFicheAffichageComposantes::SignalerCoursProteges(int32_t ANombre)
{
    SignalerCoursProtegesDuGroupe(FMonde, ANombre);
}

bool TFicheAffichageComposantes::SoustraireComposanteAvecControle(uint32_t AComposante, uint32_t AGroupe)
{
    // The orv:: prefix is needed: inside the class the member of the same name hides the free
    // function.
    return orv::SoustraireComposanteAvecControle(FMonde, AComposante, AGroupe);
}

// The result says whether the user agreed, not whether the removals succeeded. It stays true when
// each one is refused, so the caller refreshes in that case too.
bool TFicheAffichageComposantes::SupprimerComposantesAvecConfirmation(const std::vector<uint32_t>& ARelations)
{
    if (ARelations.empty())
        return false;
    const QString question = Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                             + Txt_(ARelations.size() == 1 ? u"SupAffGroupeComposanteSelectionnee"
                                                           : u"SupAffGroupeDesComposantesSelectionnees");
    if (!FMonde.Confirmer(question))
        return false;
    // Each removal is tried; the refusals are told once at the end, each reason once.
    TXiRelationRessources* relations = FMonde.Base().XiRelationRessources();
    QStringList raisons;
    bool refus = false;
    for (const uint32_t n : ARelations) {
        TypeRelationRessources r;
        // A relation no longer in the table is skipped without counting as a refusal.
        if (!relations->TryGet(n, r))
            continue;
        // The relation holds the group first and the component second, the reverse of the order of
        // these arguments.
        if (const TStatut s = SoustraireComposante(r.NumeroRessource2, r.NumeroRessource1); !s) {
            refus = true;
            AjouterRaisonDistincte(raisons, s.Message());
        }
    }
    // The flag separates a refusal that gave no text from a run without refusals; both leave the
    // list of reasons empty.
    if (refus && raisons.isEmpty())
        raisons << MsgEchecSansRaison();
    SignalerRefusSuppression(FMonde, raisons);
    return true;
}

// ---- actions

void TFicheAffichageComposantes::EditerCreation(TypeToucheDeValidation&, bool& AContinuer)
{
    // Set before the early returns, so the input of the creation line ends on each path, including
    // consultation and a box left without a choice.
    AContinuer = false;
    // Read before the selection box opens; its first relation later names the groups list's row to
    // update.
    const std::vector<uint32_t> selection = FMonde.RelationsSelectionnees();
    if (Consultation() || selection.empty() || FGroupe == 0)
        return;
    const std::vector<uint32_t> choisies = FMonde.ChoisirComposantes();
    if (choisies.empty())
        return;
    // The new components' rows follow the group: shown when it is unfolded, not otherwise.
    const bool deploye = FMonde.GroupeDeploye(FGroupe);
    // Each chosen component is tried; the refusals are told once at the end, each reason once.
    QStringList raisons;
    for (const uint32_t c : choisies)
        if (const TStatut s = AjouterComposante(c, FGroupe); !s)
            AjouterRaisonDistincte(raisons, s.Message());
    SignalerRefusAjout(FMonde, raisons);
    // Done after the additions, so that the new relations exist when they are marked. This and the
    // two refreshes run even if some or all additions were refused.
    FMonde.MarquerComposantesExtraites(FGroupe, deploye);
    FMonde.MettreAJourLignesGroupes({selection.front()});
    Actualiser();
}

void TFicheAffichageComposantes::ListeComposantesSurSuppression()
{
    if (Consultation() || FGroupe == 0)
        return;
    TXiRelationRessources* table = FMonde.Base().XiRelationRessources();
    std::vector<uint32_t> relations;
    for (int32_t i = 1; i <= ListeComposantes->NombreLignesSelectionnees(); ++i) {
        const uint32_t l = ListeComposantes->LigneSelectionnee(i);
        // A rank outside the current lines is passed over, which also protects the l - 1 index
        // below.
        if (l < 1 || l > FLignes.size())
            continue;
        // The lines hold resources while the removal works on relations, so the group's relations
        // are searched for the one leading to this component. The first match is enough: one
        // relation for each selected line.
        for (const uint32_t n : table->NumerosArticlesDeRessource1Numero(FGroupe))
            if (table->Get(n).NumeroRessource2 == FLignes[l - 1].NumeroRessource) {
                relations.push_back(n);
                break;
            }
    }
    // With nothing selected or the question declined, neither list is touched. Otherwise the
    // relation numbers handed on may belong to relations already removed.
    if (SupprimerComposantesAvecConfirmation(relations)) {
        FMonde.MettreAJourLignesGroupes(relations);
        Actualiser();
    }
}

void TFicheAffichageComposantes::PreparerMenu()
{
    // A right click that only ended an input in progress opens no menu.
    const bool vide = TerminerSaisieDynamique(false);
    MenuToutSelectionner->setVisible(!vide);
    MenuSupprimer->setVisible(!vide);
    // Asked at each opening, so the entry follows the access of the moment.
    MenuSupprimer->setEnabled(!Consultation());
}

// ---- layout

void TFicheAffichageComposantes::RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire,
                                                     TRectangle ARect)
{
    TCadreLargeurParClasse::RedimensionnerCadre(AInfo, ATailleNecessaire, ARect);
    // The class is held between 1 and 7 before it becomes an index from 0 to 6; class 3 gives a
    // name column of 320.
    const int32_t largeurNom = KLargeursNomComposantes[std::clamp<int32_t>(AInfo.IndiceLargeur, 1, 7) - 1];
    ListeComposantes->ModifierLargeurColonne(1, largeurNom);
    // The head-count column takes what is left: a list 435 wide with a name column of 370 leaves
    // 435 - 370 - 17 - 2 = 46. The floor of 1 keeps a narrow list from giving a zero or negative
    // width.
    ListeComposantes->ModifierLargeurColonne(
        2, std::max(1, ListeComposantes->width() - largeurNom - KLargeurAscenseurComposantes - 2));
}

// Places the three controls whether shown or hidden, since Actualiser only switches their
// visibility. For a height of 400 the list starts at 24 + 6 = 30 and is 370 tall, and the message
// sits at (400 - 24 + 6) / 2 = 191. Below a height of 30 the list's height stays at 0.
void TFicheAffichageComposantes::Disposer()
{
    const int32_t w = width(), h = height();
    TitreListeComposantes->setGeometry(0, 0, w, KHauteurTitreComposantes);
    const int32_t haut = KHauteurTitreComposantes + KEcartComposantes;
    ListeComposantes->setGeometry(0, haut, w, std::max(0, h - haut));
    LabelMessageAucuneSelection->setGeometry(0, std::max(0, (h - KHauteurTitreComposantes + KEcartComposantes) / 2), w,
                                             32);
}

} // namespace orv
