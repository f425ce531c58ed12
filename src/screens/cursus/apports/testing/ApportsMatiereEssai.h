#pragma once
// For tests and the bench: promotions following cursus over the small curriculum of the cursus
// tests (calendars, promotions, their links to cursus by period, the contributions they take),
// and the texts the subject-contribution tests compare.

#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/apports/AffichageCursusDePromo.h"
#include "screens/cursus/detail/testing/BaseDetailCursusEssai.h"

#include <QStringList>

namespace orv::test {

class TApportsMatiereEssai : public TBaseDetailCursusEssai
{
public:
    uint32_t Calendrier(const QString& ALibelle)
    {
        TypeCalendrier c;
        F.Base->XiCalendrier()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        return F.Base->XiCalendrier()->CreerCS(c);
    }
    uint32_t Promo(const QString& ANom, uint32_t ACalendrier = 0)
    {
        const uint32_t n = F.Ressource(TypeGenreRessource::Classe, ANom);
        if (ACalendrier != 0) {
            TypeRessource r = F.Base->XiRessource()->Get(n);
            r.NumeroCalendrier = ACalendrier;
            F.Base->XiRessource()->ModifierCS(n, r);
        }
        return n;
    }
    // The promotion follows the cursus in that period (0 the whole year) of its calendar.
    uint32_t Suivre(uint32_t APromo, uint32_t ACursus, uint32_t APeriode = 0)
    {
        return F.SuivreCursus(APromo, ACursus, F.Base->XiRessource()->Get(APromo).NumeroCalendrier, APeriode);
    }
    uint32_t Heures(uint32_t AEntree, uint32_t ATypologie, int32_t ACentiHeures)
    {
        return F.HeuresEntree(AEntree, ATypologie, ACentiHeures);
    }
    // The promotion's link takes the contribution.
    uint32_t Prendre(uint32_t ALien, uint32_t AApport)
    {
        TypePersonnalisationCursus p;
        F.Base->XiPersonnalisationCursus()->InitialiserArticle(p);
        p.NoRessourceCursus = ALien;
        p.NoApportCursus = AApport;
        return F.Base->XiPersonnalisationCursus()->CreerCS(p);
    }
    bool Pris(uint32_t ALien, uint32_t AApport)
    {
        return F.Base->XiPersonnalisationCursus()->NumeroArticleDeRessourceCursusEtApportCursus(ALien, AApport) != 0;
    }

    // The shown rows: "# heading", "[label]", "  optional subject", "subject".
    static QStringList LignesApports(const TAffichageCursusDePromo& T)
    {
        QStringList r;
        for (int32_t l = 1; l <= T.NombreArticlesVisibles(); ++l) {
            const TypeAffichageCursusDePromo* L = T.GetElementDeLigne(l);
            r << (L->EstLigneCumulCursusPeriode ? QStringLiteral("# ") + L->CursusEtPeriode
                  : L->EstLigneLibelleAuChoix  ? QLatin1Char('[') + L->NomEtCouleurMatiere.Nom + QLatin1Char(']')
                  : L->EstMatiereAuChoix       ? QStringLiteral("  ") + L->NomEtCouleurMatiere.Nom
                                               : L->NomEtCouleurMatiere.Nom);
        }
        return r;
    }
    // The line of the subject or label of that name; 0 when none.
    static int32_t LigneDe(const TAffichageCursusDePromo& T, const QString& ANom)
    {
        for (int32_t l = 1; l <= T.NombreArticlesVisibles(); ++l)
            if (T.GetElementDeLigne(l)->NiveauCumul == 2 && T.GetElementDeLigne(l)->NomEtCouleurMatiere.Nom == ANom)
                return l;
        return 0;
    }

    TContexteCursus C{*F.Base, P, {}};
};

} // namespace orv::test
