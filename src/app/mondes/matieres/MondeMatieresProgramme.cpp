/*
 * Answers the subject screens from the open base, the user's settings and the selection dialog,
 * all held by reference, and from the global list states of InfosListes(). Nothing is cached: a
 * change of selection or setting shows at the next call. The base tells which records exist, while
 * the settings decide names, filters and weeks, often through a settings client created for the
 * call. Selections are handed out either as raw row numbers or, for lists of relations, as the
 * resources behind them.
 */
#include "app/mondes/matieres/MondeMatieresProgramme.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "runtime/application/ProceduresAttente.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>
#include <QRect>

#include <memory>
#include <set>

namespace orv {

// The selection dialog is held by reference too, so it must outlive this object just as the base
// and the settings do.
TMondeMatieresProgramme::TMondeMatieresProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FFicheSelection(ASelection), FParametres(AParametres)
{
}

std::vector<uint32_t> TMondeMatieresProgramme::Selection(TypeGenreListe AGenre)
{
    // The caller gets its own copy, unchecked against the base. For promotions and rooms these
    // numbers are relations, not resources: use RessourcesSelectionnees there.
    return InfosListes()[size_t(AGenre)].Selection.CopierVersTableau();
}

TypeGenreListe TMondeMatieresProgramme::GenreListeCourante()
{
    // The orv:: prefix is needed: the bare name would find this method and call it without end.
    return orv::GenreListeCourante();
}

// The promotions and rooms lists' rows are resource relations: the resource is the second end.
std::vector<uint32_t> TMondeMatieresProgramme::RessourcesSelectionnees(TypeGenreListe AGenre)
{
    // Several relations may lead to one resource, so the set drops repeats; the answer comes in
    // ascending number, not in the list's order. Relations leading to resources 7, 3 and 7 give
    // {3, 7}, and a relation leading to 0 or to a resource absent from the base adds nothing.
    std::set<uint32_t> ressources;
    for (const uint32_t relation : InfosListes()[size_t(AGenre)].Selection.CopierVersTableau())
        if (const uint32_t n = TRelationRessources::NumeroRessourceDeRelation(FBase,
                                                                              relation); n != 0 && FBase.XiRessource()->Existe(n))
            ressources.insert(n);
    return {ressources.begin(), ressources.end()};
}

uint32_t TMondeMatieresProgramme::MatiereCouranteDeLaListe()
{
    // The list state may name a subject that the base does not hold; it is then answered as 0,
    // like no current row, so callers have one case to test.
    const uint32_t m = InfosListes()[size_t(TypeGenreListe::GL_Matiere)].NoElementSelectionne;
    return m != 0 && FBase.XiMatiere()->Existe(m) ? m : 0;
}

bool TMondeMatieresProgramme::DroitEnseignantsOccConsult()
{
    return DroitUtilisateurEnseignantsOccConsult(FBase);
}

void TMondeMatieresProgramme::Alerte(const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TMondeMatieresProgramme::ExecuterSousAttente(const QString&, const std::function<void()>& ATravail)
{
    // Only the work is passed on; the caption is not used.
    ExecuterAvecAttente(ATravail);
}

TypeDomaine TMondeMatieresProgramme::SemainesAffichees()
{
    return FParametres.DomaineAffichage();
}

bool TMondeMatieresProgramme::ClasseDeployee(uint32_t AClasse)
{
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
    // Without a display queries object the class is answered as folded. The user's partition
    // setting goes with the question.
    return FBase.RequetesVisuRessources()
           && FBase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(AClasse, client->AfficherPartitionDansListe());
}

bool TMondeMatieresProgramme::CompterCoursNonPlaces()
{
    return FParametres.OccupationCompterCoursNonPlaces();
}

bool TMondeMatieresProgramme::UniquementMatieresDesDiplomes()
{
    return FParametres.UniquementMatieresDesDiplomes();
}

void TMondeMatieresProgramme::DefinirUniquementMatieresDesDiplomes(bool AValeur)
{
    // UniquementMatieresDesDiplomes reads this same setting, so the personalised subjects print,
    // which asks that method, follows the change as well.
    FParametres.SetUniquementMatieresDesDiplomes(AValeur);
}

bool TMondeMatieresProgramme::FiltrageDonneesActif()
{
    return FParametres.FiltrageDonneesActif();
}

bool TMondeMatieresProgramme::MatiereVisible(uint32_t AMatiere)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    // The filter applies only when the user file and its table both exist; otherwise every subject
    // is visible. The print's MatiereVisible callback keeps the same rule: change both together,
    // or screen and print would list different subjects.
    const TVisibiliteElements* v = net ? TableVisibiliteElements(*net, TypeElementVisible::Matiere) : nullptr;
    return v == nullptr || v->EstVisibleSelonFiltrage(AMatiere);
}

QString TMondeMatieresProgramme::NomMatiere(uint32_t AMatiere)
{
    // The fields are read from the settings at each call, so a new label choice shows at the next
    // name. Without a display queries object the name is empty.
    return FBase.RequetesVisuMatiere() ? FBase.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
                                             AMatiere, ChampsMatieres(), QStringLiteral(" "))
                                       : QString();
}

// The subjects' label-and-code order, the order of the subjects list.
int32_t TMondeMatieresProgramme::ValeurTriMatiere(uint32_t AMatiere)
{
    // Screens can thus sort on integers instead of comparing texts. Existence is tested first so
    // that the index is never asked for a missing number, which gets 0. A rank depends on the
    // other subjects in the index: do not store it.
    TXiMatiere* matieres = FBase.XiMatiere();
    return matieres->Existe(AMatiere) ? int32_t(matieres->FIndexParLibelleEtCodeMatiere->RangDuNumero(AMatiere)) : 0;
}

TypeParametresAffichage TMondeMatieresProgramme::ChampsMatieres()
{
    return LireChampsLibelleAffichage(FParametres.LibellesAffichage, TypeCategorieRessource::CR_Matieres,
                                      TypeGenreAffichage::GA_Liste);
}

QString TMondeMatieresProgramme::NomEnseignant(uint32_t AProfesseur)
{
    // The client must live as long as the TNomsRessources built over it, hence a named local
    // rather than a temporary inside a helper.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
    return TNomsRessources(FBase, *client).NomEnseignant(AProfesseur, TypeGenreAffichage::GA_Liste);
}

QString TMondeMatieresProgramme::NomRessource(uint32_t ARessource)
{
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
    return TNomsRessources(FBase, *client).NomRessource(ARessource, false, TypeGenreAffichage::GA_Liste);
}

QString TMondeMatieresProgramme::TexteNombreElements(TypeGenreListe AGenre, const std::vector<uint32_t>& ARessources)
{
    // One entry goes in per record found, repeats included, since the text is made from this list
    // alone: for resources 4, 9 and 11 with 9 absent from the base, two kinds are passed.
    std::vector<TypeGenreRessource> genres;
    for (const uint32_t r : ARessources) {
        TypeRessource ressource;
        if (FBase.XiRessource()->TryGet(r, ressource))
            genres.push_back(ressource.Genre);
    }
    return TexteNombreElementsDuGenreListe(AGenre, genres);
}

std::vector<uint32_t> TMondeMatieresProgramme::ChoisirMatieres(bool AMultiple, const QRect& ARect)
{
    // The dialog answers in one of two places: choisies when AMultiple, otherwise seule, the
    // vector being passed as null. A single choice of 42 gives {42}.
    std::vector<uint32_t> choisies;
    uint32_t seule = 0;
    // Each subject stands for its own rank: the choice answers subject numbers.
    if (ChoisirMatieresDansFicheSelection(FFicheSelection, AMultiple, AMultiple ? &choisies : nullptr, ARect, &seule,
                                          [](uint32_t AMatiere) { return AMatiere; })
        != mrOk)
        return {};
    // A single choice validated on nothing leaves seule at 0 and gives an empty list, the same
    // answer as a cancel.
    if (!AMultiple && seule != 0)
        choisies = {seule};
    return choisies;
}

} // namespace orv
