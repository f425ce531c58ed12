/*
 * Produces the texts, colours and figures of a request's row by handing each question to the
 * base's query objects or to the shared text functions of the request operations. The constructor
 * fills one context, which those shared functions read for the requester, the processing, the
 * transfer and the criteria. Methods whose answer comes from the course first ask CoursLisible and
 * return an empty value when it says no. Labels come from the user's settings through FClient, in
 * the list style.
 */
#include "app/mondes/demandes/TextesListeDemandesProgramme.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/reservations/DemandeReservation.h"
#include "operations/demandes/TextesDemandes.h"
#include "platform/rtl/FormatSettings.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuDemandeReservation.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

using E = TypeEtatDemandeReservation;

} // namespace

TTextesListeDemandesProgramme::TTextesListeDemandesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : FBase(ABase), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres))
{
    // The table pointers and the connected user's copy number are taken once, here. A later change
    // of that copy is not seen by this object, and EstModifiable goes on using the number read
    // now.
    FContexte.Base = &FBase;
    FContexte.Demandes = FBase.XiDemandeReservation();
    FContexte.Requetes = FBase.RequetesDemandeReservation();
    FContexte.SousFamilles = FBase.XiRelationDemandeReservationSousFamille();
    FContexte.TableSousFamilles = FBase.XiSousFamille();
    FContexte.TableFamilles = FBase.XiFamille();
    FContexte.CopieUtilisateurConnecte = FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    // The functions below capture these raw pointers, not this object. A copy of the context
    // carries them along, so it must not be called once the base or FClient is gone.
    TBaseXiOV* base = &FBase;
    const IParametresUtilisateurClient* client = FClient.get();
    FContexte.NomEnseignant = [base, client](uint32_t AProfesseur) {
        return TNomsRessources(*base, *client).NomEnseignant(AProfesseur, TypeGenreAffichage::GA_Liste);
    };
    // A copy that cannot be found gives an empty name.
    FContexte.NomUtilisateur = [base](uint32_t ACopie) {
        TypeCopieUtilisateur c;
        return base->XiCopieUtilisateur()->TryGet(ACopie, c) ? c.Nom : QString();
    };
    // The tests run from cheapest to strictest: 0 is refused at once, then the copy must be in the
    // base, then its user must still be in the user table. A copy left behind by a removed user
    // therefore counts as not existing.
    FContexte.UtilisateurExiste = [base](uint32_t ACopie) {
        return ACopie != 0 && base->XiCopieUtilisateur()->Existe(ACopie)
               && base->RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(ACopie);
    };
}

// Defined here because the header only forward-declares the type FClient owns, and destroying it
// needs the full type.
TTextesListeDemandesProgramme::~TTextesListeDemandesProgramme() = default;

TypeParametresAffichage TTextesListeDemandesProgramme::Libelles(TypeCategorieRessource ACategorie) const
{
    return LireChampsLibelleAffichage(FClient->LibellesAffichage(), ACategorie, TypeGenreAffichage::GA_Liste);
}

bool TTextesListeDemandesProgramme::CoursLisible(uint32_t ADemande) const
{
    TypeDemandeReservation d;
    if (!FBase.XiDemandeReservation()->TryGet(ADemande, d))
        return false;
    // A pending request with course 0 gives false without a lookup; pending with course 12 gives
    // true only if course 12 is in the table. In any other state the answer is true without
    // looking at the course, so the queries called afterwards may meet a request whose course is
    // gone.
    return d.EtatDemande != E::tdrDemandeAttente || (d.NumeroCours != 0 && FBase.XiCours()->Existe(d.NumeroCours));
}

QString TTextesListeDemandesProgramme::DateEtHeure(TDateTime ADate)
{
    // A zero value counts as no date and shows nothing. The French settings are passed explicitly,
    // so the text does not follow the machine's regional format.
    return ADate.Valeur() == 0 ? QString() : DateTimeToStr(ADate, FormatSettingsFrancais());
}

QString TTextesListeDemandesProgramme::Demandeur(const TypeDemandeReservation& ADemande)
{
    return TexteDemandeur(FContexte, ADemande);
}

TColor TTextesListeDemandesProgramme::CouleurDemandeur(const TypeDemandeReservation& ADemande)
{
    // The orv:: prefix is required: inside the class the method of the same name hides the free
    // function.
    return orv::CouleurDemandeur(FContexte, ADemande);
}

TPlaceEtDureeDynArray TTextesListeDemandesProgramme::PlacesEtDurees(uint32_t ADemande)
{
    return CoursLisible(ADemande) ? FBase.RequetesDemandeReservation()->GetPlaceEtDuree(ADemande) : TPlaceEtDureeDynArray{};
}

uint32_t TTextesListeDemandesProgramme::Duree(uint32_t ADemande)
{
    // 0 also stands for a request whose course cannot be read, so callers cannot take it as a
    // measured duration.
    return CoursLisible(ADemande) ? FBase.RequetesDemandeReservation()->GetDuree(ADemande) : 0;
}

TypeInfosCoursDemande TTextesListeDemandesProgramme::InfosCours(uint32_t ACours)
{
    TypeInfosCoursDemande r;
    TypeCours c;
    // An unknown course returns the structure as it was initialised, before any query is made on
    // that course.
    if (!FBase.XiCours()->TryGet(ACours, c))
        return r;
    r.TousLesFreresOuFilsOntLaMemeDuree = FBase.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(ACours);
    r.ParenteCours = c.ParenteCours;
    r.CompactabiliteCours = c.Compactabilite;
    r.EtatCours = c.Etat;
    // One shared element is enough: a course on {3, 4} with a display domain of {4, 5} leaves {4},
    // so it counts as inside.
    r.EstDansLeDomaine = !(c.DomaineCours & FParametres.DomaineAffichage()).EstVide();
    return r;
}

std::vector<uint32_t> TTextesListeDemandesProgramme::Typologies(uint32_t ADemande)
{
    return CoursLisible(ADemande) ? FBase.RequetesDemandeReservation()->GetListeTypologie(ADemande)
                                  : std::vector<uint32_t>{};
}

TypeNomEtCouleur TTextesListeDemandesProgramme::Typologie(uint32_t ADemande)
{
    if (!CoursLisible(ADemande))
        return {};
    const uint32_t typologie = FBase.RequetesDemandeReservation()->GetNumeroTypologie(ADemande);
    TypeTypologieCours t;
    // The type may be unset (0) or gone from its table; both give an empty name and the default
    // colour, as for an unreadable course.
    if (typologie == 0 || !FBase.XiTypologieCours()->TryGet(typologie, t))
        return {};
    return {NomTypologie(typologie), t.Couleur};
}

QString TTextesListeDemandesProgramme::NomTypologie(uint32_t ATypologie)
{
    return FBase.RequetesVisuTypologieCours()->StrTypologieNumero(ATypologie, true);
}

TypeNomEtCouleur TTextesListeDemandesProgramme::Matiere(uint32_t ADemande)
{
    if (!CoursLisible(ADemande))
        return {};
    const uint32_t matiere = FBase.RequetesDemandeReservation()->GetNumeroMatiere(ADemande);
    if (matiere == 0 || !FBase.XiMatiere()->Existe(matiere))
        return {};
    TypeNomEtCouleur r;
    // The same call returns the name and receives r.Couleur to fill, so r has to exist before it
    // and be returned after it.
    r.Nom = FBase.RequetesVisuMatiere()->GetNomMatiereSelonParametres(matiere, ParametresMatieres(), r.Couleur,
                                                                      QStringLiteral(" - "));
    return r;
}

int32_t TTextesListeDemandesProgramme::ComparaisonCoursSalle(uint32_t ADemande)
{
    // The number returned is an image index, which TexteComparaison turns into words;
    // ImageDemandeVide is the one for no comparison.
    return CoursLisible(ADemande) ? ImageEtatDemande(FContexte, ADemande) : ImageDemandeVide;
}

QString TTextesListeDemandesProgramme::TexteDuree(uint32_t APlaces)
{
    QString r;
    FBase.RequetesVisuParametresTemps()->DureeEnChaine(APlaces, r, QString());
    return r.trimmed();
}

bool TTextesListeDemandesProgramme::DureeTapee(const QString& ATexte, uint32_t& APlaces)
{
    // The invalid marker must be tested before the conversion, or it would be converted as if it
    // were minutes. On false APlaces is left untouched, so the caller must check the result before
    // using it.
    const int32_t minutes = TexteHeureEnMinutes(ATexte);
    if (minutes == MinutesTexteHeureInvalide)
        return false;
    APlaces = FBase.RequetesParametresTemps()->MinutesEnDuree(minutes);
    return true;
}

QString TTextesListeDemandesProgramme::Creneau(const TypePlaceEtDuree& APlaceEtDuree)
{
    return FBase.RequetesVisuDemandeReservation()->StrCreneauDemandeReservation(APlaceEtDuree);
}

QString TTextesListeDemandesProgramme::CreneauDemande(uint32_t ADemande)
{
    // This overload starts from the request number and so needs the course check, unlike Creneau,
    // which is given the slot itself.
    return CoursLisible(ADemande) ? FBase.RequetesVisuDemandeReservation()->StrCreneauDemandeReservation(ADemande)
                                  : QString();
}

QStringList TTextesListeDemandesProgramme::Diplomes(uint32_t ADemande)
{
    if (!CoursLisible(ADemande))
        return {};
    return FBase.RequetesVisuDemandeReservation()->StrListeDiplome(ADemande, Libelles(TypeCategorieRessource::CR_Regroupements),
                                                                   Libelles(TypeCategorieRessource::CR_Diplomes));
}

QString TTextesListeDemandesProgramme::SousFamilles(uint32_t ADemande)
{
    return TexteSousFamillesDemande(FContexte, ADemande, QStringLiteral(", "));
}

QStringList TTextesListeDemandesProgramme::SousFamillesParLigne(uint32_t ADemande)
{
    // Joins with line breaks, then cuts at them. Skipping empty parts makes a request without
    // criteria give an empty list rather than one blank entry.
    return TexteSousFamillesDemande(FContexte, ADemande, QStringLiteral("\n")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TypeNomEtCouleur TTextesListeDemandesProgramme::Site(uint32_t ASite)
{
    TypeSite s;
    if (ASite == 0 || !FBase.XiSite()->TryGet(ASite, s))
        return {};
    return {QString(s.Nom), s.Couleur};
}

QString TTextesListeDemandesProgramme::CalendrierEtPeriode(uint32_t ADemande)
{
    // Only the request's existence is checked, not its course, so a pending request without a
    // course still gets its calendar and period.
    return FBase.XiDemandeReservation()->Existe(ADemande)
               ? FBase.RequetesVisuDemandeReservation()->StrCalendrierPeriode(ADemande)
               : QString();
}

QStringList TTextesListeDemandesProgramme::SallesDemandees(uint32_t ADemande)
{
    // The query fills the names and the room states together; the states are needed for the call
    // but dropped here. CoursLisible is not asked, because these are the rooms requested, whereas
    // SallesAffectees asks it.
    QStringList salles;
    std::vector<TypeEtatRessourceDemande> etats;
    FBase.RequetesVisuDemandeReservation()->StrListeSallesDemandees(ADemande, Libelles(TypeCategorieRessource::CR_Salles),
                                                                    salles, etats);
    return salles;
}

QString TTextesListeDemandesProgramme::SallesAffectees(uint32_t ADemande)
{
    return CoursLisible(ADemande)
               ? FBase.RequetesVisuDemandeReservation()->StrSallesAffectees(ADemande,
                                                                            Libelles(TypeCategorieRessource::CR_Salles))
               : QString();
}

TListeNomEtCouleur TTextesListeDemandesProgramme::Destinataires(uint32_t ADemande)
{
    return FBase.RequetesVisuDemandeReservation()->StrListeChaineCouleurDestinataire(ADemande);
}

QString TTextesListeDemandesProgramme::TraiteePar(const TypeDemandeReservation& ADemande)
{
    return TexteTraiteeParDemande(FContexte, ADemande);
}

QString TTextesListeDemandesProgramme::TransfereePar(const TypeDemandeReservation& ADemande)
{
    return TexteTransfereParDemande(FContexte, ADemande);
}

bool TTextesListeDemandesProgramme::UtilisateurExiste(uint32_t ACopieUtilisateur)
{
    // Goes through the context's function so that the list and the shared text functions apply the
    // same rule.
    return FContexte.UtilisateurExiste(ACopieUtilisateur);
}

QString TTextesListeDemandesProgramme::TexteComparaison(int32_t AComparaison)
{
    return TexteImageEtatDemande(AComparaison);
}

QString TTextesListeDemandesProgramme::TexteEtat(TypeEtatDemandeReservation AEtat)
{
    return TexteEtatDemande(AEtat);
}

TypeParametresAffichage TTextesListeDemandesProgramme::ParametresMatieres()
{
    // Matiere uses these same labels, so a caller formatting subjects with them matches the list's
    // own texts.
    return Libelles(TypeCategorieRessource::CR_Matieres);
}

bool TTextesListeDemandesProgramme::EstModifiable(uint32_t ADemande)
{
    // The query takes a list of requests; here it holds just one, judged in recipient mode for the
    // connected user's copy.
    return FBase.RequetesDemandeReservation()->EstModifiablePar(TypeModeModificationDemande::mmd_Destinataire, {ADemande},
                                                                FContexte.CopieUtilisateurConnecte, 0);
}

} // namespace orv
