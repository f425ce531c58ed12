/*
 * Feeds the family chooser and the owner dialog from the open base and the current list. A request
 * is first built from the list's selection, with lambdas that look elements up in the base; the
 * chooser then runs over a world that reads families from the tables but writes classifications
 * through the family service. The owner world works from the same selection and sorts the list
 * behind the same waiting box. Both sides share the program-wide InfosListes, indexed by list
 * kind, and the current list kind.
 */
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "business/familles/Familles.h"
#include "business/relations/Protections.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "presentation/cellules/ParametresListes.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/parametres/familles/AfficherParametresFamilles.h"
#include "screens/parametres/familles/FicheChoixFamille.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"

#include <algorithm>

namespace orv {

namespace {

std::vector<uint32_t> SelectionDuGenre(TypeGenreListe AGenre)
{
    // The kind is used directly as an index, so it must be one that InfosListes holds. The caller
    // gets its own array of numbers to work from.
    return InfosListes()[size_t(AGenre)].Selection.CopierVersTableau();
}

template <class T, class Table>
bool Lire(Table* ATable, uint32_t ANumero, T& AArticle)
{
    // The tests run in this order so that a null table or number 0 never reaches TryGet. AArticle
    // is worth reading only when this returns true, which is why the callers below fall back to an
    // empty name.
    return ATable && ANumero != 0 && ATable->TryGet(ANumero, AArticle);
}

// The name of an element of that kind as the chooser's caption shows it.
QString NomElement(TBaseXiOV& ABase, TypeGenreFamilles AGenre, uint32_t ANumero)
{
    switch (AGenre) {
    case TypeGenreFamilles::GF_Matieres: {
        TypeMatiere m;
        return Lire(ABase.XiMatiere(), ANumero, m) ? m.Libelle : QString();
    }
    case TypeGenreFamilles::GF_Eleves: {
        TypeEleve e;
        // The trim covers a missing half of the name: "A" with an empty first name gives "A " and
        // then "A", and two empty halves give an empty string.
        return Lire(ABase.XiEleve(), ANumero, e) ? (e.Nom + QLatin1Char(' ') + e.Prenom).trimmed() : QString();
    }
    case TypeGenreFamilles::GF_Cursus: {
        TypeCursus c;
        return Lire(ABase.XiCursus(), ANumero, c) ? c.Libelle : QString();
    }
    case TypeGenreFamilles::GF_Modules: {
        TypeModule m;
        return Lire(ABase.XiModule(), ANumero, m) ? m.Libelle : QString();
    }
    case TypeGenreFamilles::GF_Cours:
        return {};
    // Each kind without its own case is looked up among the resources. A kind whose elements live
    // in another table needs a case above, or its numbers would be read as resource numbers.
    default: {
        TypeRessource r;
        return Lire(ABase.XiRessource(), ANumero, r) ? r.Nom : QString();
    }
    }
}

} // namespace

std::vector<TypeFamilleChoix> TMondeChoixFamilleProgramme::Familles(TypeGenreFamilles AGenre)
{
    std::vector<TypeFamilleChoix> familles;
    TBaseXiOV* base = &FBase;
    TXiFamille* tf = base->XiFamille();
    TXiSousFamille* ts = base->XiSousFamille();
    // Walking the name index gives the families in that index's order, which the returned list
    // keeps.
    for (const uint32_t n : tf->FIndexParNom->NumerosArticles()) {
        TypeFamille f;
        // The kind is tested first, so records of other kinds are not read. A number whose record
        // can't be read is skipped.
        if (!tf->EstUneFamilleDuGenre(n, AGenre) || !tf->TryGet(n, f))
            continue;
        // The sub-family list starts empty and is filled below, so a family without sub-families
        // is still returned.
        TypeFamilleChoix choix{n, f.Nom, {}};
        for (const uint32_t s : ts->NumerosArticlesDeFamilleNumero(n)) {
            TypeSousFamille sf;
            if (ts->TryGet(s, sf))
                choix.SousFamilles.push_back({s, sf.Nom});
        }
        familles.push_back(std::move(choix));
    }
    return familles;
}

bool TMondeChoixFamilleProgramme::EstClasse(TypeGenreFamilles AGenre, uint32_t AElement, uint32_t ASousFamille)
{
    // A relation number of 0 means that the element is not classified there. The sub-family comes
    // before the element in this call, the reverse of this method's own parameters; both are plain
    // uint32_t, so a swap would compile.
    return NumeroRelationFamille(FBase, ASousFamille, AElement, AGenre) != 0;
}

uint32_t TMondeChoixFamilleProgramme::RangFamilleCourante(TypeGenreFamilles AGenre)
{
    // The orv:: prefix is required: inside the class the bare name finds this method, which hides
    // the free function.
    return orv::RangFamilleCourante(&FBase, AGenre);
}

TStatut TMondeChoixFamilleProgramme::Affecter(TypeGenreFamilles AGenre, const std::vector<uint32_t>& AElements,
                                              const std::vector<uint32_t>& AVertes,
                                              const std::vector<uint32_t>& AGrises)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        IPtr<IResultat> r = DonnerServiceFamille(FBase.ListeProxies())
                                ->AffecterSousFamillesElements(AGenre, AElements, AVertes, AGrises,
                                                               TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // The service can return normally and still report an error in its result, so the result
        // is checked as well as the call. A null result counts as success.
        if (r && r->GetEstUneErreur())
            return StatutDeResultat(r.get(), MsgEchecSansRaison());
        return TStatut::Succes();
    });
}

void TMondeChoixFamilleProgramme::EditerFamilles()
{
    AfficherParametresFamilles();
}

void TMondeChoixFamilleProgramme::AvecPatience(const QString& ATexte, const std::function<void()>& ATravail)
{
    AvecPatienceProgramme(ATexte, ATravail);
}

void TMondeChoixFamilleProgramme::AvecPatienceProgramme(const QString& ATexte, const std::function<void()>& ATravail)
{
    Possede<IFichePatience> patience =
        DonnerDialoguesApplication().CreerFichePatience(QString(), ATexte, false, false, false);
    // The box may be null; the work then runs without one.
    if (patience)
        patience->Afficher();
    // The destructor hides the box on a normal return and also when ATravail throws. This guard is
    // declared after the owning pointer and so is destroyed before it, while the raw pointer is
    // still valid.
    struct TMasquage
    {
        IFichePatience* Fiche;
        ~TMasquage()
        {
            if (Fiche)
                Fiche->Masquer();
        }
    } masquage{patience.get()};
    ATravail();
}

void TMondeChoixFamilleProgramme::Informer(const QString& ATitre, const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

TDemandeChoixFamille DemandeChoixFamilleListeCourante(TBaseXiOV& ABase)
{
    TBaseXiOV* base = &ABase;
    // The current kind is read once, so that the request's kind and its selection belong to the
    // same list.
    const TypeGenreListe liste = GenreListeCourant();
    TSourcesDemandeChoixFamille sources;
    // The lambdas capture the base pointer by value: they depend on the base staying open, not on
    // the locals of this function.
    sources.RessourceDeRelation = [base](uint32_t ARelation) { return TRelationRessources::NumeroRessourceDeRelation(*base, ARelation); };
    sources.RessourceProtegee = [base](uint32_t ARessource) { return RessourceProtegeePourUtilisateurConnecte(*base,
                                                                                                              ARessource); };
    sources.CoursPere = [base](uint32_t ACours) { return base->XiCours()->EstPere(ACours); };
    sources.NomElement = [base](TypeGenreFamilles AGenre, uint32_t AElement) { return NomElement(*base, AGenre, AElement); };
    return DemandeChoixFamille(liste, SelectionDuGenre(liste), sources);
}

namespace {

bool ChoisirFamillesListeCouranteSurCellule(TBaseXiOV& ABase, QWidget* AListe, int32_t AColonne, int32_t ALigne)
{
    if (ModeAcces() == ModeAccesConsultation)
        return false;
    const TDemandeChoixFamille demande = DemandeChoixFamilleListeCourante(ABase);
    // An empty request still goes on when protected elements were set aside: 0 elements with 3
    // protected calls the chooser, 0 with 0 returns false.
    if (demande.Elements.empty() && demande.NombreProteges == 0)
        return false;
    TMondeChoixFamilleProgramme monde(ABase);
    return OuvrirChoixFamille(AListe, AColonne, ALigne, demande, monde);
}

} // namespace

bool ChoisirFamillesListeCourante(TBaseXiOV& ABase)
{
    // The null list with cell 0, 0 stands for no cell to be placed beside.
    return ChoisirFamillesListeCouranteSurCellule(ABase, nullptr, 0, 0);
}

bool ChoisirFamillesListeCourante(TBaseXiOV& ABase, const TypeInfosEdition& AEdition)
{
    // The current kind may have no registered display; the list passed on is then null, as in the
    // menu version, while the cell's column and row are still handed over.
    const IPtr<IAffichageListeOV>& affichage = InfosListes()[size_t(GenreListeCourant())].FInfosListe;
    return ChoisirFamillesListeCouranteSurCellule(ABase, affichage ? affichage->Liste() : nullptr, AEdition.Col,
                                                  AEdition.Row);
}

TypeGenreListe TMondeProprietairesListeProgramme::GenreListeCourante()
{
    return GenreListeCourant();
}

int32_t TMondeProprietairesListeProgramme::NombreSelectionnes(TypeGenreListe AGenre)
{
    return InfosListes()[size_t(AGenre)].Selection.Count();
}

bool TMondeProprietairesListeProgramme::ModeConsultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

namespace {
// The host of the owner dialog opened from the menu: the open base handed in, no screen's settings.
class THoteProprietairesListe final : public THoteEcranProgramme<>
{
public:
    explicit THoteProprietairesListe(TBaseXiOV& ABase) : THoteEcranProgramme(ABase) {}
};
} // namespace

void TMondeProprietairesListeProgramme::OuvrirProprietaire(TypeRessourceProprio AGenre)
{
    THoteProprietairesListe hote(FBase);
    // The kind and the selection are given as functions, so they are read when the dialog's world
    // asks for them and not when it is built. The host is declared first because the world is
    // constructed over it.
    TMondeFicheProprioBase monde(hote, {.GenreListe = [] { return GenreListeCourant(); },
                                  .Selection = [] { return SelectionDuGenre(GenreListeCourant()); },
                                  .ModuleCourant = {},
                                  .CursusCourant = {}});
    (void)ChoisirProprietaire(nullptr, AGenre, monde);
}

void TMondeProprietairesListeProgramme::Trier(TypeGenreListe AGenre)
{
    // The list's rows are built again in its sort order, which reads the new owners: the current
    // display's primary list when it shows that genre (the teacher, promotion and group lists
    // rebuild their rows when refreshed), else the list registered for the genre.
    IAffichageListeOV* liste = InfosListes()[size_t(AGenre)].FInfosListe.get();
    // Being current takes precedence over being registered: the refresh path doesn't use the list
    // pointer, which may then be null.
    const bool courante = GenreListeCourant() == AGenre;
    // With neither a current display of that kind nor a registered list there is nothing to sort,
    // and no box is shown. This return also guarantees a non-null list in the else branch below.
    if (!courante && !liste)
        return;
    TMondeChoixFamilleProgramme::AvecPatienceProgramme(Txt_(u"SupTriTriEnCours"), [liste, courante] {
        if (courante)
            RafraichirAffichageCourant(false, true);
        else
            liste->InitialiserListe();
    });
}

} // namespace orv
