#pragma once
// The creation of the course the creation form describes, in one to ten copies: each copy is the
// course of the creation sheet (CreerCoursSelonFiche), completed through the course service with
// its site, lunch-break respect and memo, its group relations checked, shown on the main course
// sheet when it lies in the display weeks and, when asked, protected for the owner's group or
// the personalised authorisations. The copies made stay when one fails; the planner is told how
// many were made out of those asked, and which copies stayed unprotected because he may not
// protect them.
//
//   TypeBilanCreationCours b = CreerExemplairesCours(creation, &principale, parametres, environnement,
//                                                    source, modifications, tableAcces);
//
// Threads: the user-interface thread only.

#include "data/acces/StatutRefus.h"
#include "operations/fiche/ProprietesNouveauCours.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class IModificationsProtection;
class ISourceProtection;
class TXiPointeurAffichageUtilisateurOuGroupe;
class TypeFicheCours;

// What the creation needs beyond the sheets and the services. An operation's environment below
// the screens: it asks nothing of the screens' host, and its refresh is of the primary list alone.
class IMondeCreationCours
{
public:
    virtual ~IMondeCreationCours() = default;
    virtual TypeDomaine DomaineAffichage() = 0;
    // The display weeks become ADomaine: the main window's week editor shows them and the
    // extraction refreshes the display.
    virtual void DefinirDomaineAffichage(const TypeDomaine& ADomaine) = 0;
    virtual TypeDomaine DomaineVerrouillage() = 0;
    virtual void Information(const QString& AMessage, const QString& ATitre) = 0;
    // The main sheet's courses selected in the lists.
    virtual void SelectionnerCoursFicheDansListes() = 0;
    // Before the creation: the course list's selection emptied; after it: the current display's
    // primary list shown again, alone.
    virtual void ViderSelectionListeCours() = 0;
    virtual void RafraichirListePrimaire() = 0;
};

struct TypeParametresCreationCours
{
    uint32_t NombreExemplaires = 1; // 1 to 10
    uint32_t Site = 0;              // 0 none
    bool RespecterPauses = false;
    QString Memo;
    bool Protection = false;
    // The owner's group (true) or the personalised authorisations of the access table.
    bool ProtectionGroupeUtilisateur = true;
    uint32_t NoProprietaire = 0; // users file
    // The course type and weighting the form's choices give each copy.
    TypeProprietesNouveauCours Proprietes{};
};

struct TypeBilanCreationCours
{
    std::vector<uint32_t> Crees;
    // The first refusal of the service for a copy it did not create (told after the count).
    TStatut RaisonCreation;
    std::vector<uint32_t> ExemplairesNonProteges; // copy numbers, from 1
    // The copies whose protection the service refused in part, and its first refusal.
    std::vector<uint32_t> ExemplairesProtectionRefusee;
    TStatut RaisonProtection;
    // The copies whose lunch-break setting the service refused, and its first refusal.
    std::vector<uint32_t> ExemplairesSansPauses;
    TStatut RaisonPauses;
    // The copies the service left without the site or the memo asked (none asked, none listed),
    // and its first refusal for each.
    std::vector<uint32_t> ExemplairesSansSite;
    TStatut RaisonSite;
    std::vector<uint32_t> ExemplairesSansMemo;
    TStatut RaisonMemo;
    bool DomaineAffichageElargi = false;
};

// APrincipale may be null (no main sheet to show the courses on). AAcces is the personalised
// access table; it is rebuilt for the user's group when that is asked or it is missing.
TypeBilanCreationCours CreerExemplairesCours(TypeFicheCours& ACreation, TypeFicheCours* APrincipale,
                                             const TypeParametresCreationCours& AParametres,
                                             IMondeCreationCours& AEnvironnement, ISourceProtection& ASource,
                                             IModificationsProtection& AModifications,
                                             Possede<TXiPointeurAffichageUtilisateurOuGroupe>& AAcces);

// The access table of the connected user's group: every user and group that may be authorised,
// the connected user's group and its users ticked.
Possede<TXiPointeurAffichageUtilisateurOuGroupe> TableAccesGroupeUtilisateur(ISourceProtection& ASource);

// Protects course ACours for the owner AProprietaire (users file; the course's own owner when he
// has no copy) with the authorisations of the table. A refusal for rights (EstPourDroits) when the
// connected user may not (he neither administers the profile nor owns the course): the course is
// left unprotected. Another refusal is the first change the service refused; the others are
// still sent.
TStatutRefus ProtegerNouveauCours(uint32_t ACours, uint32_t AProprietaire,
                                  const TXiPointeurAffichageUtilisateurOuGroupe& AAcces, ISourceProtection& ASource,
                                  IModificationsProtection& AModifications);

} // namespace orv
