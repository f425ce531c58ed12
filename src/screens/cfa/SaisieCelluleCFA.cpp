#include "screens/cfa/SaisieCelluleCFA.h"

#include "controls/listes/TypesListe.h"
#include "domain/ressources/Ressource.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/listes/edition/SaisieCelluleListe.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

using CP = TypeColonneProf;

namespace {

int32_t Quotite(const TypeRessource& P, CP C)
{
    switch (C) {
    case CP::ColProfApportAnnuel:
        return P.QuotiteService;
    case CP::ColProfQuotiteMensuelle:
        return P.QuotiteMensuelle;
    case CP::ColProfT1:
        return P.QuotiteT1;
    case CP::ColProfT3:
        // A negative T3 quota is edited from 0.
        return std::max(0, P.QuotiteT3);
    case CP::ColProfT1MaxHebdo:
        return P.QuotiteT1MaxHebdo;
    case CP::ColProfT1MaxCycle:
        return P.QuotiteT1MaxCycle;
    default:
        return 0;
    }
}

} // namespace

TResultatSaisieCFA SaisirCelluleCFA(IMondeListesProfesseursCFA& AMonde, TypeColonneProf AColonne,
                                    TypeEditionCFA AEdition, uint32_t AProfesseur, const TypeRessource& P,
                                    ISaisieCelluleListe& ASaisie, const TLimitesSaisieCFA& ALimites)
{
    TResultatSaisieCFA r;
    if (AEdition == TypeEditionCFA::Aucune || AMonde.Consultation()) {
        r.Continuer = false;
        return r;
    }
    if (AColonne == CP::ColProfApportAnnuel || AColonne == CP::ColProfCivilite) {
        if (const TStatut libre = AMonde.ProtegePourConnecte(AProfesseur); !libre) {
            AMonde.Message(libre.Message(), QString());
            r.Continuer = false;
            return r;
        }
    }
    int32_t valeur = 0;
    QString texte;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    TypeFinSaisie fin = TypeFinSaisie::Validee;
    switch (AEdition) {
    case TypeEditionCFA::Texte:
        texte = P.Prenom;
        fin = ASaisie.SaisirTexte(ALimites.LongueurPrenomMax, true, false, texte, touche);
        texte = texte.trimmed();
        break;
    case TypeEditionCFA::Nom:
        texte = P.Nom;
        fin = ASaisie.SaisirTexte(ALimites.LongueurNomMax, true, false, texte, touche);
        texte = texte.trimmed();
        // A teacher keeps a name: an emptied one is not sent.
        if (fin != TypeFinSaisie::Annulee && texte.isEmpty())
            fin = TypeFinSaisie::Annulee;
        break;
    case TypeEditionCFA::Statut: {
        uint32_t statut = P.NumeroStatut;
        bool repercuter = false;
        r.Continuer = false;
        if (!AMonde.ChoisirStatut(statut) || !AMonde.ConfirmerStatut(repercuter))
            return r;
        if (const TStatut refus = AMonde.ModifierStatut(AProfesseur, statut, repercuter); !refus) {
            AMonde.Message(refus.Message(), QString());
            return r;
        }
        r.Modifie = true;
        // The contributions of the weekly follow-up beside the list may follow the status.
        AMonde.RafraichirAffichageCourant(false);
        return r;
    }
    case TypeEditionCFA::Entier:
        valeur = P.NombreMoisDeTravail;
        fin = ASaisie.SaisirEntier(ALimites.MoisMin, ALimites.MoisMax, valeur, touche);
        // What the input let through out of bounds is not sent.
        if (fin != TypeFinSaisie::Annulee && (valeur < ALimites.MoisMin || valeur > ALimites.MoisMax))
            fin = TypeFinSaisie::Annulee;
        break;
    case TypeEditionCFA::Duree: {
        int32_t minutes = TCustomTime::CentihourToMinute(Quotite(P, AColonne));
        fin = ASaisie.SaisirDureeMinutes(ALimites.MinutesMax, minutes, touche);
        if (fin != TypeFinSaisie::Annulee && (minutes < 0 || minutes > ALimites.MinutesMax))
            fin = TypeFinSaisie::Annulee;
        valeur = TCustomTime::MinuteToCentihour(minutes);
        break;
    }
    case TypeEditionCFA::Civilite: {
        uint32_t civilite = P.NumeroCivilite;
        if (!AMonde.ChoisirCivilite(civilite))
            fin = TypeFinSaisie::Annulee;
        valeur = int32_t(civilite);
        r.Continuer = false;
        break;
    }
    case TypeEditionCFA::Bascule:
        valeur = int32_t(P.ModeCalculHS == TypeModeCalculHS::CalculReel ? TypeModeCalculHS::AvecT3Min
                                                                        : TypeModeCalculHS::CalculReel);
        r.Continuer = false;
        break;
    case TypeEditionCFA::Aucune:
        break;
    }
    if (fin == TypeFinSaisie::Annulee) {
        r.Continuer = false;
        return r;
    }
    if (fin == TypeFinSaisie::ClicAilleurs)
        r.Continuer = false;
    if (const TStatut refus = AMonde.ModifierProfesseur(AProfesseur, AColonne, valeur, texte); !refus) {
        AMonde.Message(refus.Message(), QString());
        r.Continuer = false;
        return r;
    }
    r.Modifie = true;
    // The civility shows elsewhere in the display (the weekly follow-up's title).
    if (AEdition == TypeEditionCFA::Civilite)
        AMonde.RafraichirAffichageCourant(false);
    return r;
}

bool SaisirTexteCreationCFA(TypeColonneProf AColonne, ISaisieCelluleListe& ASaisie, QString& ATexte,
                            const TLimitesSaisieCFA& ALimites)
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    QString texte = ATexte;
    const int32_t longueur = AColonne == CP::ColProfNom ? ALimites.LongueurNomMax : ALimites.LongueurPrenomMax;
    if (ASaisie.SaisirTexte(longueur, true, false, texte, touche) == TypeFinSaisie::Annulee)
        return false;
    ATexte = texte.trimmed();
    return true;
}

bool ChangeLeTriCFA(TypeColonneProf AColonne, TypeColonneProf AColonneTri)
{
    switch (AColonne) {
    case CP::ColProfApportAnnuel:
        return AColonneTri == CP::ColProfApportAnnuel || AColonneTri == CP::ColProfEcartAnnuel;
    case CP::ColProfNom:
    case CP::ColProfPrenom:
    case CP::ColProfCivilite:
    case CP::ColProfStatut:
        return AColonneTri == AColonne;
    case CP::ColProfNbMois:
    case CP::ColProfQuotiteMensuelle:
    case CP::ColProfModeCalcul:
    case CP::ColProfT1:
    case CP::ColProfT3:
    case CP::ColProfT1MaxHebdo:
    case CP::ColProfT1MaxCycle:
        return true;
    default:
        return false;
    }
}

} // namespace orv
