/*
 * Creates the parameter blocks of a timetable base, sets the order of its table groups and maps
 * genre values to tables. The steps communicate through raw pointer members: early blocks are
 * handed to later ones, and the genre association copies table pointers that InstancierTables must
 * have filled. Running a step too early would therefore pass null pointers on without any compile
 * error.
 */
#include "timetable/base/BaseXiOV.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Matiere.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/tables/Responsable.h"

#include <utility>

namespace orv {

namespace {

// Passes ownership to the base and returns a plain pointer for the member. The address is read
// before the move, because ABloc no longer holds the block afterwards. The pointer stays usable
// only as long as the base keeps the block.
template <class B>
B* AjouterBloc(TBaseXi& ABase, Possede<B> ABloc)
{
    B* b = ABloc.get();
    ABase.AjouterParametresBase(std::move(ABloc));
    return b;
}

// Entries are keyed by enumeration type as well as value, so equal numbers in two enumerations do
// not clash. The compiler does not check that ATypeGenre describes E; each call must pair them
// correctly. Passing a table as TXiClientServeur_* needs its full class definition, hence the
// table headers included above.
template <class E>
void DeclarerGenre(TAssocParGenreValeurEtTable& AAssoc, const TTypeInfo* ATypeGenre, E AValeur,
                   TXiClientServeur_* ATable)
{
    AAssoc.Declarer(ATypeGenre, uint32_t(AValeur), ATable);
}

} // namespace

// The block, table and query pointers are all still null when this returns. The overrides cannot
// be run from the TBaseXi constructor, where a virtual call would not reach this class.
TBaseXiOV::TBaseXiOV(uint32_t ARangBase, IGestionUtilisateurConnecte* AInfosUtilisateurConnecte)
    : TBaseXi(ARangBase), FInfosUtilisateurConnecte(AInfosUtilisateurConnecte)
{
}

TBaseXiOV::~TBaseXiOV()
{
    // A destructor body runs before members and the TBaseXi part are destroyed, so the factory
    // goes while the objects held by the base still exist.
    FFactoryTypeSemaineEtPlace.reset();
}

void TBaseXiOV::InstancierParametresBase()
{
    // The time grid comes first because the hour labels, the lunch break and the site block
    // receive its pointer by value; the lunch break also needs the hour labels. Any of them moved
    // above its source would be built with null.
    FParametresTemps = AjouterBloc(*this, Creer<TParametresTemps>());
    FLibelleHeure = AjouterBloc(*this, Creer<TParametresLibelleHeure>(FParametresTemps));
    FDemiPension = AjouterBloc(*this, Creer<TParametresDemiPension>(FParametresTemps, FLibelleHeure));
    FParametresTaches = AjouterBloc(*this, Creer<TParametresParametresTaches>());
    FParametresStatutProfesseur = AjouterBloc(*this, Creer<TParametresStatutProfesseur>());
    FParametresSite = AjouterBloc(*this, Creer<TParametresSite>(FParametresTemps));
    FParametresConfiguration = AjouterBloc(*this, Creer<TParametresConfiguration>());
    FParametresEtablissementEntete = AjouterBloc(*this, Creer<TParametresEtablissementEntete>());
    FParametresModificationTraduc = AjouterBloc(*this, Creer<TParametresModificationTraduction>());
}

void TBaseXiOV::InstancierTables()
{
    // In this order: a table refers only to tables created before it.
    InstancierTablesReferentiel();
    InstancierTablesRessources();
    InstancierTablesCours();
    InstancierTablesCursus();
    InstancierTablesReservations();
    InstancierTablesCorrespondance();
}

void TBaseXiOV::InstancierInfoParGenre()
{
    // The inherited step runs first, since the association is dereferenced just below without a
    // null test.
    TBaseXi::InstancierInfoParGenre();
    TAssocParGenreValeurEtTable& a = *InfoParGenre();

    DeclarerGenre(a, TypeInfoDemandeurDemandeReservation(), TypeDemandeurDemandeReservation::ddrProfesseur, FRessource);
    DeclarerGenre(a, TypeInfoDemandeurDemandeReservation(), TypeDemandeurDemandeReservation::ddrUtilisateur,
                  FCopieUtilisateur);

    DeclarerGenre(a, TypeInfoGenreApport(), TypeGenreApport::ApportCursus, FCursus);
    DeclarerGenre(a, TypeInfoGenreApport(), TypeGenreApport::ApportModule, FModule);

    // Several values may share a table: teachers, classes and rooms all lead to FRessource, so a
    // table alone does not tell which genre was meant.
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Matieres, FMatiere);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Professeurs, FRessource);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Classes, FRessource);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Salles, FRessource);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Eleves, FEleve);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Cursus, FCursus);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Modules, FModule);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Cours, FCours);

    // These are the genres that the conversion of old users writes into TypeAdministre: a User
    // party numbered 12 designates row 12 of the user copies, while a Grp party with the same
    // number designates a group copy.
    DeclarerGenre(a, TypeInfoGenreAdministre(), TypeGenreAdministre::User, FCopieUtilisateur);
    DeclarerGenre(a, TypeInfoGenreAdministre(), TypeGenreAdministre::Grp, FCopieGroupeUtilisateur);

    // All six kinds live in the one resource table. A kind added to the enumeration gets no table
    // from this loop until it is listed here.
    for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                 TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle})
        DeclarerGenre(a, TypeInfoGenreRessource(), g, FRessource);

    // Unlike the resource kinds, the three recipients lie in three different tables, so a
    // recipient's number means nothing without its genre.
    DeclarerGenre(a, TypeInfoGenreIndividuMessage(), TypeGenreIndividuMessage::GIM_Enseignant, FRessource);
    DeclarerGenre(a, TypeInfoGenreIndividuMessage(), TypeGenreIndividuMessage::GIM_Etudiant, FEleve);
    DeclarerGenre(a, TypeInfoGenreIndividuMessage(), TypeGenreIndividuMessage::GIM_Parent, FResponsable);

    DeclarerGenre(a, TypeInfoGenreModifiant(), TypeGenreModifiant::dmRessource, FRessource);
    DeclarerGenre(a, TypeInfoGenreModifiant(), TypeGenreModifiant::dmUtilisateur, FCopieUtilisateur);
}

// The meta-classes of the classes of BaseXiOV.h, made here once.
ORV_META_CLASSE_DEFINIE(TBaseXiOV, TBaseXi)

} // namespace orv
