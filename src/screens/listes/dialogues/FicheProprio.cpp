/*
 * Gives one owner to a whole set of items, through a small modal form and one bulk service call.
 * The form finds the owner of a first item, offers the users who may modify data and, on
 * validation, turns the chosen name back into the base's user copy. It then gathers the item
 * numbers again and hands them to ModifierProprietaireViaServices, which picks the service by kind
 * and counts the refusals. FNonModifies carries that count from the validation to the entry
 * functions, which read it once the form has closed. The kind and any given items must be set
 * before the form runs.
 */
#include "screens/listes/dialogues/FicheProprio.h"

#include "business/services/ServiceModeleCours.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/IGestionSkin.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesEleves.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/SelectionEleves.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The dialog's layout: client area, the owner row, the buttons.
struct TypeDispositionFicheProprio
{
    int Largeur = 244;
    int Hauteur = 79;
    // The columns meet and end together: the label stops at 5 + 74 = 79, just before the combo box
    // at 80, which ends at 80 + 163 = 243. The two buttons touch at 93 + 75 = 168 and also end at
    // 243, so moving one rectangle means checking the others.
    QRect Label{5, 12, 74, 17};
    QRect Combo{80, 10, 163, 23};
    QRect Annuler{93, 49, 75, 26};
    QRect Valider{168, 49, 75, 26};
};

const TypeDispositionFicheProprio& DispositionFicheProprio()
{
    static const TypeDispositionFicheProprio d;
    return d;
}

// How many of ANombre items the answer says were not changed.
uint32_t NonModifiesSelonResultat(IResultat* AResultat, uint32_t ANombre, QString* ARaison)
{
    // A null answer counts as a success, like one that is not an error: neither leaves a reason in
    // ARaison.
    if (!AResultat || !AResultat->GetEstUneErreur())
        return 0;
    if (ARaison)
        *ARaison = StatutDeResultat(AResultat, QString()).Message();
    // Only an answer that also gives a per-item count can report a partial refusal. The clamp
    // keeps it within the items sent: for 5 items, 2 failures give 2, a negative count gives 0 and
    // 9 would give 5.
    if (IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(AResultat))
        return uint32_t(std::clamp<int32_t>(t->NombreEchecs(), 0, int32_t(ANombre)));
    // An error without per-item detail is taken as a refusal of the whole batch.
    return ANombre;
}

// Each kind has its own service, but all take the same three arguments: the item numbers, the
// owner's copy and the shared bulk option. A new kind needs a case here and one in
// ProprietaireCourant.
IPtr<IResultat> AppelerServiceProprio(TBaseXiOV& ABase, TypeRessourceProprio AGenre, const TTableauNumeros& N, uint32_t C)
{
    constexpr TypeOptionOperationTableau o = enveloppes::KOptionTableau;
    switch (AGenre) {
    case TypeRessourceProprio::Matiere:
        return enveloppes::ServiceDe<IServiceMatiere>(ABase)->ModifierProprioTableau(N, C, o);
    case TypeRessourceProprio::Eleve:
        return enveloppes::ServiceDe<IServiceEleve>(ABase)->ModifierProprioTableau(N, C, o);
    case TypeRessourceProprio::Ressource:
        return enveloppes::ServiceDe<IServiceRessource>(ABase)->ModifierProprioTableau(N, C, o);
    case TypeRessourceProprio::Module:
        return enveloppes::ServiceDe<IServiceModule>(ABase)->ModifierProprioTableau(N, C, o);
    case TypeRessourceProprio::Cursus:
        return enveloppes::ServiceDe<IServiceCursus>(ABase)->ModifierProprioTableau(N, C, o);
    case TypeRessourceProprio::ModeleCours:
        return enveloppes::ServiceDe<IServiceModeleCours>(ABase)->ModifierProprietaireTableau(N, C, o);
    case TypeRessourceProprio::Famille:
        return enveloppes::ServiceDe<IServiceFamille>(ABase)->ModifierProprietaireTableau(N, C, o);
    case TypeRessourceProprio::Calendrier:
        return enveloppes::ServiceDe<IServiceCalendrier>(ABase)->ModifierProprietaireTableau(N, C, o);
    }
    return {};
}

// The pointer to member lets one lookup serve every table, whatever its owner field is called. The
// answer is 0, meaning no owner, when the table is null, the number is 0 or the article is not
// found.
template <class T, class Table>
uint32_t ProprietaireDe(Table* ATable, uint32_t ANumero, uint32_t T::*AChamp)
{
    T article;
    return ATable && ANumero != 0 && ATable->TryGet(ANumero, article) ? article.*AChamp : 0;
}

// Tells the lists whose selection already holds article numbers. For any other kind of list,
// Elements reads the selection as relation numbers and must translate it.
bool SelectionDArticles(TypeGenreListe AGenre)
{
    return AGenre == TypeGenreListe::GL_Matiere || AGenre == TypeGenreListe::GL_Module ||
           AGenre == TypeGenreListe::GL_Eleve || AGenre == TypeGenreListe::GL_Cursus;
}

// Made through the skin manager when there is one, so that the form takes the skin.
Possede<TFicheProprio> CreerFicheProprio(IMondeFicheProprio& AMonde)
{
    // The factory gives up ownership with release, so whoever calls it must take the raw pointer
    // at once. It holds AMonde by reference, and the form keeps that reference too: the world must
    // outlive the form.
    const TClasseFiche classe = [&AMonde](QWidget* AProprietaire) {
        return FairePossede<TFicheProprio>(AMonde, AProprietaire).release();
    };
    Possede<QWidget> creee;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(classe, forme);
        creee.reset(forme);
    }
    // Covers three cases at once: no skin manager, a manager that made nothing, and one that gave
    // a widget of another class, which reset destroys. Past this point the class is certain, so
    // the static_cast below needs no check.
    if (!dynamic_cast<TFicheProprio*>(creee.get()))
        creee.reset(classe(nullptr));
    return Possede<TFicheProprio>(static_cast<TFicheProprio*>(creee.release()));
}

bool ExecuterFicheProprio(QWidget* AListe, TypeRessourceProprio AGenre, const std::vector<uint32_t>* AElements,
                          IMondeFicheProprio& AMonde, uint32_t* ANonModifies)
{
    Possede<TFicheProprio> fiche = CreerFicheProprio(AMonde);
    // A null AElements means that the items come from the current list, and FNosElements stays
    // empty.
    if (AElements)
        fiche->FNosElements = *AElements;
    fiche->TypeDeRessource = AGenre;
    if (AListe)
        fiche->move(AListe->mapToGlobal(QPoint(AListe->width(), 0)));
    // The kind and the items are in place before this call because FormShow uses them to find the
    // owner to show.
    const bool confirme = fiche->Executer();
    // Read while the form still exists. A cancelled form gives 0, since only the validation raises
    // the count.
    if (ANonModifies)
        *ANonModifies = fiche->NombreNonModifies();
    return confirme;
}

} // namespace

TStatut ModifierProprietaireViaServices(TBaseXiOV& ABase, TypeRessourceProprio AGenre, const std::vector<uint32_t>& AElements,
                                        uint32_t ACopie, uint32_t& ANonModifies)
{
    ANonModifies = 0;
    // An empty set is a success, and no service is called.
    if (AElements.empty())
        return TStatut::Succes();
    const uint32_t nombre = uint32_t(AElements.size());
    // Counts every item as unchanged until an answer says otherwise. If the call fails before the
    // lambda below replaces the count, the caller still learns that nothing is known to have
    // changed.
    ANonModifies = nombre;
    QString raison;
    if (const TStatut appel = StatutDeAppel(MsgEchecSansRaison(), [&] {
            IPtr<IResultat> r = AppelerServiceProprio(ABase, AGenre, AElements, ACopie);
            ANonModifies = NonModifiesSelonResultat(r.get(), nombre, &raison);
            // Success here only means that the service answered. Refusals are judged after the
            // call, from the count: 2 refused out of 5 gives ANonModifies = 2 and a failure
            // carrying the service's reason.
            return TStatut::Succes();
        });
        !appel)
        return appel;
    return ANonModifies == 0 ? TStatut::Succes() : TStatut::Echec(raison);
}

TFicheProprio::TFicheProprio(IMondeFicheProprio& AMonde, QWidget* AParent)
    : TFicheValidee(AParent, QStringLiteral("TFICHEPROPRIO")), FMonde(AMonde)
{
    const TypeDispositionFicheProprio& d = DispositionFicheProprio();
    Client()->setFixedSize(d.Largeur, d.Hauteur);
    // Each control is released from its holder because Client(), its Qt parent, deletes it. The
    // fields are plain pointers that own nothing.
    FLabelProprietaire = FairePossede<QLabel>(Client()).release();
    FLabelProprietaire->setObjectName(QStringLiteral("LabelProprietaire"));
    FLabelProprietaire->setGeometry(d.Label);
    FComboBoxProprietaire = FairePossede<TSXbsSkinComboBox>(Client()).release();
    FComboBoxProprietaire->setObjectName(QStringLiteral("ComboBoxProprietaire"));
    FComboBoxProprietaire->setGeometry(d.Combo);
    // This handler uses FBtnValider, which is created further down, so the combo box must not be
    // filled or have its index changed before the constructor has made that button.
    FComboBoxProprietaire->OnChange = [this] { ActualiserBoutonValider(); };
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->setGeometry(d.Annuler);
    FBtnAnnuler->SetCancel(true);
    FBtnAnnuler->OnClick = [this] { BtnAnnulerClick(); };
    FBtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->setGeometry(d.Valider);
    FBtnValider->SetDefault(true);
    FBtnValider->OnClick = [this] { BtnValiderClick(); };
    // The captions, translated once the form exists.
    SetCaption(Txt_(u"SupConstPropriétaire2"));
    FLabelProprietaire->setText(Txt_(u"SupConstPropriétaire2"));
    FBtnValider->SetCaption(Txt_(u"SupConstValider"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
}

TFicheProprio::~TFicheProprio() = default;

std::vector<uint32_t> TFicheProprio::Elements()
{
    // These three kinds work on the numbers the caller gave and never look at the current list.
    if (TypeDeRessource == TypeRessourceProprio::ModeleCours || TypeDeRessource == TypeRessourceProprio::Famille ||
        TypeDeRessource == TypeRessourceProprio::Calendrier)
        return FNosElements;
    const std::vector<uint32_t> selection = FMonde.Selection();
    if (SelectionDArticles(FMonde.GenreListe()))
        return selection;
    // The resource lists select relations: their second resource, once each.
    std::vector<uint32_t> ressources;
    TXiRelationRessources* relations = FMonde.Base().XiRelationRessources();
    for (const uint32_t n : selection) {
        TypeRelationRessources relation;
        // A number with no relation behind it is skipped. The search keeps each resource once, in
        // order of first appearance: relations leading to 7, 9 and 7 give {7, 9}, so the service
        // does not get the same resource twice.
        if (relations->TryGet(n, relation) &&
            std::find(ressources.begin(), ressources.end(), relation.NumeroRessource2) == ressources.end())
            ressources.push_back(relation.NumeroRessource2);
    }
    return ressources;
}

// Only one owner can be shown although the items may have several, so each kind names one
// reference item: the table's current article, the student of rank 1 in the selection, the
// screens' current module or cursus, or the first given item. The answer is a copy number of the
// base, not a user's ident.
uint32_t TFicheProprio::ProprietaireCourant()
{
    TBaseXiOV& base = FMonde.Base();
    const uint32_t premier = FNosElements.empty() ? 0 : FNosElements.front();
    switch (TypeDeRessource) {
    case TypeRessourceProprio::Matiere:
        return ProprietaireDe(base.XiMatiere(), base.XiMatiere()->_Courant()->Numero(), &TypeMatiere::Proprietaire);
    case TypeRessourceProprio::Eleve:
        return ProprietaireDe(base.XiEleve(), NumeroEleveSelectionneDeRang(base, FMonde.Selection(), 1),
                              &TypeEleve::Proprietaire);
    case TypeRessourceProprio::Ressource:
        return ProprietaireDe(base.XiRessource(), base.XiRessource()->_Courant()->Numero(),
                              &TypeRessource::Proprietaire);
    case TypeRessourceProprio::Module:
        return ProprietaireDe(base.XiModule(), FMonde.ModuleCourant(), &TypeModule::Proprietaire);
    case TypeRessourceProprio::Cursus:
        return ProprietaireDe(base.XiCursus(), FMonde.CursusCourant(), &TypeCursus::Proprietaire);
    case TypeRessourceProprio::ModeleCours:
        return ProprietaireDe(base.XiModeleCours(), premier, &TypeModeleCours::ProprietaireModele);
    case TypeRessourceProprio::Famille:
        return ProprietaireDe(base.XiFamille(), premier, &TypeFamille::Proprietaire);
    case TypeRessourceProprio::Calendrier:
        return ProprietaireDe(base.XiCalendrier(), premier, &TypeCalendrier::Proprietaire);
    }
    return 0;
}

void TFicheProprio::FormShow()
{
    const uint32_t proprietaire = ProprietaireCourant();
    // The base stores owners as copies while the users file knows idents, hence the translation
    // before comparing. An ident of 0 matches nobody.
    const uint32_t ident = proprietaire != 0 ? FMonde.IdentDeCopie(proprietaire) : 0;
    FComboBoxProprietaire->InitClear();
    int index = -1;
    for (const TypeUtilisateurProprio& u : FMonde.Utilisateurs()) {
        if (u.EstInvite || !u.EstModifiant)
            continue;
        // The count before the addition is the row this user is about to take. With a first user
        // kept and the owner second, count() is 1 and so is the index. It can't be replaced by the
        // position in Utilisateurs(), because filtered users take no row.
        if (ident != 0 && u.Ident == ident)
            index = FComboBoxProprietaire->count();
        FComboBoxProprietaire->InitAddStrComboBox(u.Nom);
    }
    // The index stays at -1 when there is no owner or when the owner was filtered out, so the form
    // opens with nothing chosen.
    FComboBoxProprietaire->InitIndex(index);
    FComboBoxProprietaire->setEnabled(FMonde.ConnecteAdministrateur());
    // Called outright so that the button matches the list just filled, whether or not the
    // initialising calls raise OnChange.
    ActualiserBoutonValider();
}

void TFicheProprio::ActualiserBoutonValider()
{
    // An owner must be chosen before anything is sent.
    FBtnValider->setEnabled(FComboBoxProprietaire->currentIndex() >= 0 &&
                            !FComboBoxProprietaire->currentText().isEmpty());
}

void TFicheProprio::BtnValiderClick()
{
    const QString nom = FComboBoxProprietaire->currentText();
    // The same condition as the button's, repeated because this method is public and can be called
    // while the button is disabled. The form then stays open.
    if (FComboBoxProprietaire->currentIndex() < 0 || nom.isEmpty())
        return;
    const uint32_t copie = FMonde.CopieDeNom(nom);
    // The items are read again at validation, so they follow the selection as it stands now.
    const std::vector<uint32_t> elements = Elements();
    Possede<IFichePatience> attente;
    if (elements.size() > 1) {
        attente = DonnerDialoguesApplication().CreerFichePatience(Txt_(u"SupConstTraitement_en_cours_...7"), QString(),
                                                                  false, false, false);
        if (attente)
            attente->Afficher();
    }
    // No copy for the user chosen: nothing is sent and every item stays as it was.
    FNonModifies = uint32_t(elements.size());
    // The count set just above stands when there is no copy. Otherwise it is passed by reference
    // and replaced by the service's count.
    const TStatut raison =
        copie == 0 ? TStatut::Succes() : ModifierProprietaireViaServices(FMonde.Base(), TypeDeRessource, elements, copie, FNonModifies);
    // The waiting box goes before the alert, so that the two are not on screen together.
    if (attente)
        attente->Masquer();
    if (FNonModifies > 0) {
        const QString texte = TexteAvecRaison(Txt_(u"SupProprioElementsNonModifies").arg(FNonModifies), raison);
        (void)DonnerDialoguesApplication().OzmMessage(texte, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    // The form closes as validated even when items were refused, or when there were none to
    // change. The caller tells the difference through NombreNonModifies.
    Fermer(true);
}

void TFicheProprio::BtnAnnulerClick()
{
    Fermer(false);
}

void TFicheProprio::AvantAffichage()
{
    // Clears the count of an earlier run, so that showing the same form again and cancelling does
    // not report old refusals.
    FNonModifies = 0;
    FormShow();
}

bool ChoisirProprietaire(QWidget* AListe, TypeRessourceProprio AGenre, IMondeFicheProprio& AMonde,
                         uint32_t* ANonModifies)
{
    return ExecuterFicheProprio(AListe, AGenre, nullptr, AMonde, ANonModifies);
}

bool ChoisirProprietaireDesElements(QWidget* AListe, const std::vector<uint32_t>& AElements,
                                    TypeRessourceProprio AGenre, IMondeFicheProprio& AMonde, uint32_t* ANonModifies)
{
    return ExecuterFicheProprio(AListe, AGenre, &AElements, AMonde, ANonModifies);
}

} // namespace orv
