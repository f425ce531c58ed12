#include "app/mondes/salleslibres/MondeSallesLibresProgramme.h"

#include "app/mondes/salleslibres/MondeRechercheSallesLibresProgramme.h"

#include "business/relations/Protections.h"
#include "data/basexi/ListeNetBases.h"
#include "data/xi/XiCourant.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/CreationCoursFiche.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ClientsMatieres.h"
#include "runtime/application/Progression.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

namespace {

// The weeks a room row takes: the screen draws every row's weeks and edits the focused row's
// in its own editor, so a row keeps only its set.
class TSemainesSalleEnMemoire : public IEditeurSemainesSalle
{
public:
    TypeDomaine DomaineSaisi() const override { return FDomaine; }
    void DefinirDomaineSaisi(const TypeDomaine& ADomaine) override { FDomaine = ADomaine; }

private:
    TypeDomaine FDomaine;
};

std::vector<uint32_t> SelectionDuGenre(TypeGenreListe AGenre)
{
    std::vector<uint32_t> selection;
    for (const uint32_t n : InfosListes()[size_t(AGenre)].Selection)
        selection.push_back(n);
    return selection;
}

} // namespace

TMondeSallesLibresProgramme::TMondeSallesLibresProgramme(TBaseXiOV& ABase, TypeFicheCours& AFicheRecherche)
    : FBase(ABase), FFicheRecherche(AFicheRecherche)
{
}

TMondeSallesLibresProgramme::~TMondeSallesLibresProgramme()
{
    MasquerPatience();
}

void TMondeSallesLibresProgramme::MontrerPatience(const QString& ACaption)
{
    // A box left up by a search that raised is replaced, not stacked.
    MasquerPatience();
    FPatience = CreerPatienceSkinnee(ACaption, SXPOInfinie);
    if (FPatience)
        FPatience->Afficher();
}

void TMondeSallesLibresProgramme::MasquerPatience()
{
    if (FPatience)
        FPatience->Masquer();
    FPatience = nullptr;
}

TypeDomaine TMondeSallesLibresProgramme::PeriodeActive() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FBase);
    return p ? p->DomaineAffichage() : DomainePlein;
}

TypePonderationsCalculateur TMondeSallesLibresProgramme::Ponderations() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FBase);
    return p ? p->PonderationsCalculateur() : TypePonderationsCalculateur{};
}

TypeEtatCours TMondeSallesLibresProgramme::EtatPourCoursPoseManuellement() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FBase);
    return p ? p->EtatPourCoursPoseManuellement() : TypeEtatCours::Pose;
}

bool TMondeSallesLibresProgramme::CoursProtege(uint32_t ACours) const
{
    return CoursProtegePourUtilisateurConnecte(FBase, ACours);
}

bool TMondeSallesLibresProgramme::RessourceProtegee(uint32_t ARessource) const
{
    return RessourceProtegeePourUtilisateurConnecte(FBase, ARessource);
}

bool TMondeSallesLibresProgramme::SalleVisible(uint32_t ASalle) const
{
    const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(FBase);
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    return !visibilites || visibilites->EstVisibleSelonFiltrage(TypeArticleVisible::Ressource, ASalle);
}

uint32_t TMondeSallesLibresProgramme::SiteDeSalle(uint32_t ASalle) const
{
    TypeRessource r;
    return FBase.XiRessource() && FBase.XiRessource()->TryGet(ASalle, r) ? r.NumeroSite : 0;
}

std::vector<uint32_t> TMondeSallesLibresProgramme::RubriquesDeSalle(uint32_t ASalle) const
{
    TXiRelationFamille* relations = FBase.XiRelationFamille();
    return relations ? relations->NumerosSousFamillesDElementNumeroEtGenre(ASalle, TypeGenreFamilles::GF_Salles)
                     : std::vector<uint32_t>{};
}

bool TMondeSallesLibresProgramme::FiltreFamillesActif() const
{
    // The screen shows its families tree exactly when the base has room families.
    return !FamillesSallesDeBase(FBase).empty();
}

std::vector<uint32_t> TMondeSallesLibresProgramme::SelectionListeSalles() const
{
    return SelectionDuGenre(TypeGenreListe::GL_Salle);
}

void TMondeSallesLibresProgramme::MarquerSalleExtraite(uint32_t ASalle)
{
    // A room's extraction mark is on its own relation (the room with itself), which the room
    // list and the search by extracted rooms read.
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    if (!relations)
        return;
    TypeRelationRessources propre;
    propre.NumeroRessource1 = ASalle;
    for (const uint32_t n : relations->FIndexParRessource1->TrouverNumeros(propre)) {
        TypeRelationRessources l = relations->Get(n);
        if (l.NumeroRessource2 != ASalle)
            continue;
        if (!l.EstExtrait) {
            l.EstExtrait = true;
            relations->ModifierArticle(n, l);
        }
        return;
    }
}

Possede<IEditeurSemainesSalle> TMondeSallesLibresProgramme::CreerEditeur()
{
    return FairePossede<TSemainesSalleEnMemoire>();
}

uint32_t TMondeSallesLibresProgramme::PremiereDemandeSelectionnee() const
{
    const std::vector<uint32_t> selection = SelectionDuGenre(TypeGenreListe::GL_DemandeReservation);
    return selection.empty() ? 0 : selection.front();
}

uint32_t TMondeSallesLibresProgramme::MatiereReservation()
{
    // The base's subject of that name, whatever its code (made current when found); created when
    // the base has none, so that a booking gets its subject. Nothing reads the subject cursor
    // after a creation: the number goes into the sheet.
    TXiMatiere* matieres = FBase.XiMatiere();
    if (!matieres)
        return 0;
    const QString nom = LibelleReservationSalles();
    for (auto it = matieres->Numeros(); it.Suivant();)
        if (matieres->Get(it.Courant()).Libelle == nom)
            return matieres->_Courant()->Acceder(it.Courant()) ? it.Courant() : 0;
    // A refused creation leaves the booking without a subject, as before; the course creation
    // that follows tells its own refusal, so this reason is not told.
    return CreerMatiere(FBase, QString(), nom).ValeurOu(0);
}

TStatutOu<uint32_t> TMondeSallesLibresProgramme::CreerCoursSelonFiche(uint32_t AModele)
{
    // The booking course takes the type and weighting the user last chose for a new course, when
    // the base still has them.
    TypeProprietesNouveauCours proprietes;
    if (const TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&FBase)) {
        if (const uint32_t t = utilisateur->CreationCours.NumeroTypologie(); FBase.XiTypologieCours()->Existe(t))
            proprietes.Typologie = t;
        if (const uint32_t p = utilisateur->CreationCours.NumeroPonderation(); FBase.XiPonderation()->Existe(p))
            proprietes.Ponderation = p;
    }
    return orv::CreerCoursSelonFiche(FFicheRecherche, proprietes, AModele);
}

} // namespace orv
