/*
 * Turns requests on subjects, resource links, room protections and partitions into service calls,
 * and reads the subject table for searches, labels and checks. The writing functions fetch their
 * service inside the lambda given to a wrapper, so an exception from the fetch or from the call
 * comes back as a status. Changes to a single field go through tables of calls indexed by an
 * enumeration value. The choice of a new course's subject rests on find-or-create, which rests on
 * the search and on creation. ChercherMatiere leaves the subject cursor on what it finds, whereas
 * PourChaqueMatiere puts it back.
 */
#include "rules/ressources/ClientsMatieres.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "data/acces/ServiceRessource.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "rules/ressources/AppelClientService.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/ressources/ServicesPartitions.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessources.h"
#include "domain/ressources/Partition.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>
#include <array>
#include <functional>

namespace orv {

namespace {

// Shared by the array operations below, so that they all treat an article in error in the same
// way.
constexpr TypeOptionOperationTableau Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

IPtr<IServiceMatiere> ServiceMatiere(TBaseXiOV& ABase)
{
    return DonnerServiceMatiere(ABase.ListeProxies());
}
IPtr<IServiceRessource> ServiceRessource(TBaseXiOV& ABase)
{
    return DonnerServiceRessource(ABase.ListeProxies());
}
IPtr<IServicePartition> ServicePartition(TBaseXiOV& ABase)
{
    return DonnerServicePartition(ABase.ListeProxies());
}

using TAppelTexte = void (IServiceMatiere::*)(uint32_t, const QString&);
// Indexed by the numeric value of TypeChampMatiere, so the entries must keep the order of that
// enumeration: 0 changes the code, 1 the label, 2 the full name, 3 the identifier. Two entries
// swapped would still compile and would write to the wrong field.
constexpr std::array<TAppelTexte, 4> AppelsTexte = {&IServiceMatiere::ModifierCode, &IServiceMatiere::ModifierLibelle,
                                                    &IServiceMatiere::ModifierNomComplet,
                                                    &IServiceMatiere::ModifierIdentifiant};

using TAppelValeur = std::function<void(IServiceMatiere&, uint32_t, int32_t)>;
// Indexed by TypeValeurMatiere, under the same rule of order. Each entry adapts the one int32_t to
// what its method takes: unsigned for the coefficient and the hour limits, unchanged for the
// colour, and nonzero as true for the two flags. Callers should pass no negative number to the
// unsigned ones, where -1 would become 4294967295.
const std::array<TAppelValeur, 6>& AppelsValeur()
{
    static const std::array<TAppelValeur, 6> appels = {
        [](IServiceMatiere& s, uint32_t m, int32_t v) { s.ModifierCoeff(m, uint32_t(v)); },
        [](IServiceMatiere& s, uint32_t m, int32_t v) { s.ModifierMaxHeuresJour(m, uint32_t(v)); },
        [](IServiceMatiere& s, uint32_t m, int32_t v) { s.ModifierMaxHeuresHebdo(m, uint32_t(v)); },
        [](IServiceMatiere& s, uint32_t m, int32_t v) { s.ModifierCouleur(m, v); },
        [](IServiceMatiere& s, uint32_t m, int32_t v) { s.ModifierPublication(m, v != 0); },
        [](IServiceMatiere& s, uint32_t m, int32_t v) { s.ModifierNonImprimable(m, v != 0); },
    };
    return appels;
}

using TAppelTableau = std::function<IPtr<IResultat>(IServiceMatiere&, const TNumerosMatieres&, int32_t)>;
// Indexed by TypeModificationMatieres, whose ranks differ from those of AppelsValeur: rank 2 is
// the colour here and the weekly limit there. The last entry ignores the value, since it only
// erases identifiers.
const std::array<TAppelTableau, 6>& AppelsTableau()
{
    static const std::array<TAppelTableau, 6> appels = {
        [](IServiceMatiere& s, const TNumerosMatieres& t, int32_t v) { return s.ModifierMHJDuTableau(t, uint32_t(v), Continuer); },
        [](IServiceMatiere& s, const TNumerosMatieres& t, int32_t v) { return s.ModifierMHHDuTableau(t, uint32_t(v), Continuer); },
        [](IServiceMatiere& s, const TNumerosMatieres& t, int32_t v) { return s.ModifierCouleurTableau(t, v, Continuer); },
        [](IServiceMatiere& s, const TNumerosMatieres& t, int32_t v) { return s.ModifierPublicationTableau(t, v != 0, Continuer); },
        [](IServiceMatiere& s, const TNumerosMatieres& t, int32_t v) { return s.ModifierProprioTableau(t, uint32_t(v), Continuer); },
        [](IServiceMatiere& s, const TNumerosMatieres& t, int32_t) { return s.EffacerIdentifiantTableau(t, Continuer); },
    };
    return appels;
}

QString TexteTraduitOuDefaut(QStringView ACle, const QString& ADefaut)
{
    return TxtOuDefaut(ACle, ADefaut);
}

} // namespace

TStatutOu<uint32_t> CreerMatiere(TBaseXiOV& ABase, const QString& ACode, const QString& ALibelle)
{
    // The service takes the label before the code, the reverse of this function's own parameters.
    // The number it returns goes through ANumero so that the wrapper can look it up in the subject
    // table.
    return AppelerServiceCreation(*ABase.XiMatiere(),
                                  [&](uint32_t& ANumero) { ANumero = ServiceMatiere(ABase)->Creer(ALibelle, ACode); });
}

TStatut ModifierChampsImportationMatiere(TBaseXiOV& ABase, uint32_t AMatiere, const QString& ACode, const QString& ALibelle,
                                         const QString& ALibelleLong, uint32_t AMaxHeuresJour, uint32_t AMaxHeuresHebdo,
                                         const QString& AIdentifiant)
{
    return AppelerService([&] {
        ServiceMatiere(ABase)->ModifierChampsImportation(AMatiere, ACode, ALibelle, ALibelleLong, AMaxHeuresJour,
                                                    AMaxHeuresHebdo, AIdentifiant);
    });
}

TStatut ModifierTexteMatiere(TBaseXiOV& ABase, uint32_t AMatiere, TypeChampMatiere AChamp, const QString& AValeur)
{
    // The temporary service pointer lives until the end of the full expression, so the raw pointer
    // taken from it stays valid during the call. AChamp must be one of the values that have an
    // entry in AppelsTexte.
    return AppelerService([&] { (ServiceMatiere(ABase).get()->*AppelsTexte[size_t(AChamp)])(AMatiere, AValeur); });
}

TStatut ModifierValeurMatiere(TBaseXiOV& ABase, uint32_t AMatiere, TypeValeurMatiere AChamp, int32_t AValeur)
{
    return AppelerService([&] { AppelsValeur()[size_t(AChamp)](*ServiceMatiere(ABase), AMatiere, AValeur); });
}

TStatut ModifierMatieres(TBaseXiOV& ABase, const TNumerosMatieres& AMatieres, TypeModificationMatieres AModification, int32_t AValeur)
{
    // The meaning of AValeur depends on AModification: a number of hours, a colour, a yes or no,
    // or nothing when identifiers are erased.
    return AppelerServiceTableau(AMatieres, [&] {
        return AppelsTableau()[size_t(AModification)](*ServiceMatiere(ABase), AMatieres, AValeur);
    });
}

// Follows the steps of AppelerServiceTableau by hand, because the result object is needed after a
// failure to draw the refused subjects from it.
TStatut SupprimerMatieres(TBaseXiOV& ABase, const TNumerosMatieres& AMatieres, TNumerosMatieres* ANonSupprimees)
{
    if (AMatieres.empty())
        return TStatut::Succes();
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IResultat> r = ServiceMatiere(ABase)->SupprimerTableau(AMatieres, Continuer);
        TStatut s = StatutDeResultat(r.get(), MsgEchecSansRaison());
        // The caller's list is written only when the result is an error that carries array
        // details. After a success, an exception or an empty request it keeps its former content,
        // so it should be passed in empty.
        if (!s && ANonSupprimees)
            if (IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()))
                *ANonSupprimees = t->Echecs();
        return s;
    });
}

TStatutOu<uint32_t> AjouterLienRessources(TBaseXiOV& ABase, uint32_t ARessource1, uint32_t ARessource2, bool AObligatoire)
{
    return AppelerServiceCreation(*ABase.XiRelationRessources(), [&](uint32_t& ANumero) {
        // The service fills the number itself; it starts at 0 in the wrapper, so a call that
        // leaves it alone is reported as a failure.
        ServiceRessource(ABase)->AjouterLien(ARessource1, ARessource2, AObligatoire, ANumero);
    });
}

TStatut AjouterLiensRessources(TBaseXiOV& ABase, uint32_t ARessource, const std::vector<uint32_t>& ARessources, bool AObligatoire)
{
    return AppelerServiceTableau(ARessources, [&] {
        // The service requires a place for its count, which is dropped here: the caller learns
        // only the status. The array comes before the single resource in the service's arguments.
        uint32_t crees = 0;
        return ServiceRessource(ABase)->AjouterLiensAvecTableau(ARessources, ARessource, crees, AObligatoire, Continuer);
    });
}

TStatut SupprimerLienRessources(TBaseXiOV& ABase, uint32_t ARessource1, uint32_t ARessource2, bool AMemeObligatoire)
{
    return AppelerService([&] { ServiceRessource(ABase)->SupprimerLien(ARessource1, ARessource2, AMemeObligatoire); });
}

TStatut SupprimerLiensRessources(TBaseXiOV& ABase, uint32_t ARessource, const std::vector<uint32_t>& ARessources, bool AMemeObligatoire)
{
    return AppelerServiceTableau(ARessources, [&] {
        return ServiceRessource(ABase)->SupprimerLiensAvecTableau(ARessources, ARessource, AMemeObligatoire, Continuer);
    });
}

TStatut TransformerLiensFacultatifsEnObligatoires(TBaseXiOV& ABase)
{
    return AppelerService([&] { ServiceRessource(ABase)->TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns(); });
}

TStatut TransformerLiensObligatoiresEnFacultatifs(TBaseXiOV& ABase)
{
    return AppelerService([&] { ServiceRessource(ABase)->TransformerLiensObligatoiresEnFacultatifs(); });
}

TStatut AjouterProtectionsSalles(TBaseXiOV& ABase, const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& AGroupes,
                                 const std::vector<uint32_t>& AUtilisateurs)
{
    // A group or a user alone is enough to go on; with neither there is nothing to add. The empty
    // list of rooms is dealt with by the wrapper.
    if (AGroupes.empty() && AUtilisateurs.empty())
        return TStatut::Succes();
    return AppelerServiceTableau(ASalles, [&] {
        return ServiceRessource(ABase)->AjouterProtectionsAuTableau(ASalles, AGroupes, AUtilisateurs, Continuer);
    });
}

TStatut EnleverProtectionsSalles(TBaseXiOV& ABase, const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& AGroupes,
                                 const std::vector<uint32_t>& AUtilisateurs)
{
    // No list is tested here, so even an empty one reaches the service, unlike in
    // AjouterProtectionsSalles. Moving this to AppelerServiceTableau would change what happens
    // with no rooms.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IResultat> r =
            ServiceRessource(ABase)->EnleverProtectionsAuTableau(ASalles, AGroupes, AUtilisateurs, Continuer);
        return StatutDeResultat(r.get(), MsgEchecSansRaison());
    });
}

TStatutOu<uint32_t> CreerPartition(TBaseXiOV& ABase, const QString& ANom, uint32_t AClasse)
{
    return AppelerServiceCreation(*ABase.XiPartition(),
                                  [&](uint32_t& ANumero) { ServicePartition(ABase)->Creer(ANom, AClasse, ANumero); });
}

TStatut CreerPartitionPourClasses(TBaseXiOV& ABase, const QString& ANom, const std::vector<uint32_t>& AClasses)
{
    return AppelerServiceTableau(AClasses,
                                 [&] { return ServicePartition(ABase)->CreerPourTableauClasse(ANom, AClasses, Continuer); });
}

TStatut RenommerPartitionPourClasses(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, const QString& AAncienNom,
                                     const QString& ANouveauNom)
{
    return AppelerServiceTableau(AClasses, [&] {
        return ServicePartition(ABase)->ModifierNomPourTableauClasses(AClasses, AAncienNom, ANouveauNom, Continuer);
    });
}

TStatut SupprimerPartitions(TBaseXiOV& ABase, const std::vector<uint32_t>& APartitions)
{
    return AppelerServiceTableau(APartitions,
                                 [&] { return ServicePartition(ABase)->SupprimerTableau(APartitions, false, Continuer); });
}

// This text is also what MatierePourCreationCours searches for, as is the one below. If the
// translation changes, the subject made under the former text is no longer found and another one
// is created.
QString LibelleMatiereAPreciser()
{
    return TexteTraduitOuDefaut(u"SupMatiereMatiereAPreciser", QStringLiteral("Matière à preciser"));
}

QString LibelleReservationSalles()
{
    return TexteTraduitOuDefaut(u"SupMatiereRéservationSalles", QStringLiteral("Réservation de salles"));
}

// Both texts must be equal exactly, case and blanks included, and an empty code matches only a
// subject without a code. The first match in index order wins and becomes the current subject;
// with no match the cursor is not moved.
bool ChercherMatiere(TBaseXiOV& ABase, const QString& ACode, const QString& ALibelle)
{
    TXiMatiere* t = ABase.XiMatiere();
    for (uint32_t n : t->FIndexParCodeMatiereEtLibelle->NumerosArticles()) {
        TypeMatiere m;
        if (t->TryGet(n, m) && m.CodeMatiere == ACode && m.Libelle == ALibelle)
            return t->_Courant()->Acceder(n);
    }
    return false;
}

uint32_t TrouverOuCreerMatiere(TBaseXiOV& ABase, const QString& ALibelle, uint32_t ADefaut)
{
    if (ALibelle.isEmpty())
        return ADefaut;
    // The search is made with an empty code, so a subject that has this label and a code is not
    // reused: a second one is created beside it. The number is read from the cursor that the
    // search has just placed.
    if (ChercherMatiere(ABase, QString(), ALibelle))
        return ABase.XiMatiere()->_Courant()->Numero();
    // A failed creation falls back on the default subject: the course is still made, so the
    // reason is not told here.
    return CreerMatiere(ABase, QString(), ALibelle).ValeurOu(ADefaut);
}

// A fixed subject wins over everything. Otherwise a teacher brings the first subject related to
// him, a room brings the reservation subject, and another genre brings none. May create a subject
// and may move the subject cursor.
uint32_t MatierePourCreationCours(TBaseXiOV& ABase, const TypeRessourceEx& ARessource, uint32_t AFixee)
{
    if (AFixee != 0)
        return AFixee;
    TXiMatiere* t = ABase.XiMatiere();
    uint32_t matiere = 0;
    if (ARessource.Genre == TypeGenreRessourceEx::ProfesseurEx) {
        const std::vector<uint32_t> m = ABase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(ARessource.Numero);
        if (!m.empty())
            matiere = m.front();
    } else if (ARessource.Genre == TypeGenreRessourceEx::SalleEx) {
        matiere = TrouverOuCreerMatiere(ABase, LibelleReservationSalles(), 0);
    }
    // Gathers the cases left without a usable subject: a teacher with none or whose first is the
    // table's empty article, a reservation subject that could not be made, or another genre. If
    // this creation fails too, the answer is 0, which the caller must expect.
    if (matiere == 0 || matiere == t->FNumeroArticleVide)
        matiere = TrouverOuCreerMatiere(ABase, LibelleMatiereAPreciser(), 0);
    return matiere;
}

bool MatiereNonImprimable(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    // An unknown subject counts as not printable, just as MatiereEstPubliee counts it as not
    // published: in doubt it is left out.
    return !ABase.XiMatiere()->TryGet(AMatiere, m) || m.NonImprimable;
}

bool MatiereEstPubliee(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    return ABase.XiMatiere()->TryGet(AMatiere, m) && m.EstPublie;
}

// Joins code, label and full name in that order, skipping blank ones. With code MA, label Maths,
// full name Mathématiques and separator "-", asking for everything gives "MA - Maths -
// Mathématiques"; without ALibelleToujours it gives "MA - Mathématiques".
QString LibelleMatiere(const TypeMatiere& AMatiere, bool AAvecCode, bool ALibelleToujours, bool AAvecNomComplet,
                       const QString& ASeparateur)
{
    const QString code = AAvecCode ? AMatiere.CodeMatiere.trimmed() : QString();
    const QString complet = AAvecNomComplet ? AMatiere.NomComplet.trimmed() : QString();
    const QString blanc = QStringLiteral(" ");
    // The label comes back unasked when neither of the others has text, so that a subject with a
    // label is not shown as blank.
    QString texte = ALibelleToujours || (code.isEmpty() && complet.isEmpty()) ? AMatiere.Libelle.trimmed() : QString();
    // Trimming the joined part removes the blank left by an empty separator: MA and Maths then
    // give "MA Maths", with a single space.
    if (!code.isEmpty())
        texte = texte.isEmpty() ? code : code + blanc + (ASeparateur + blanc + texte).trimmed();
    if (!complet.isEmpty())
        texte = texte.isEmpty() ? complet : texte.trimmed() + blanc + (ASeparateur + blanc + complet).trimmed();
    return texte;
}

QString LibelleMatiere(TBaseXiOV& ABase, uint32_t AMatiere, bool AAvecCode, bool ALibelleToujours, bool AAvecNomComplet,
                       const QString& ASeparateur)
{
    TypeMatiere m;
    // An empty text is also what an existing subject with blank fields gives, so it does not prove
    // that the subject is unknown.
    if (!ABase.XiMatiere()->TryGet(AMatiere, m))
        return {};
    return LibelleMatiere(m, AAvecCode, ALibelleToujours, AAvecNomComplet, ASeparateur);
}

bool MatiereEstReferencee(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    // True also covers number 0, an unknown subject and one that the table declares not deletable.
    // Only false says that the subject exists, can be deleted and is used by neither a course nor
    // a request of the history.
    if (AMatiere == 0 || !ABase.XiMatiere()->TryGet(AMatiere, m) || !ABase.XiMatiere()->EstSupprimable(AMatiere))
        return true;
    return !ABase.XiCours()->NumerosArticlesDeMatiereNumero(AMatiere).empty() ||
           ABase.XiDemandeReservationHistoriqueCours()->IlExisteAuMoinsUneMatiere(AMatiere);
}

bool PourChaqueMatiere(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    TXiMatiere* matieres = ABase.XiMatiere();
    // Puts the cursor back on each way out, including an early stop or an exception from the
    // callback.
    TGardeCurseur garde{matieres->_Courant()};
    const std::vector<uint32_t> numeros = matieres->NumerosArticles();
    // Starts at 1, so the first number of the table is not visited, and a table of one article
    // calls nothing. The numbers were gathered beforehand, so the length of the walk is fixed even
    // if the callback changes the table.
    for (size_t i = 1; i < numeros.size(); ++i) {
        matieres->_Courant()->Acceder(numeros[i]);
        // The callback receives only AParametre and finds its subject through the cursor. True
        // stops the walk and becomes the answer.
        if (AMethode(AParametre))
            return true;
    }
    return false;
}

uint32_t CompterMatieresAvecCursus(TBaseXiOV& ABase, const TNumerosMatieres& AMatieres)
{
    TXiMatiereCursus* liens = ABase.XiMatiereCursus();
    // Counts entries of the list, so a subject given twice counts twice.
    return uint32_t(std::count_if(AMatieres.begin(), AMatieres.end(),
                                  [liens](uint32_t m) { return liens->NombreMatiereCursusDeMatiereNumero(m) > 0; }));
}

} // namespace orv
