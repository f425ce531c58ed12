/*
 * Carries out the bulk edits directly on the records of the test base, so that a test can check
 * both the calls made and the data left behind. Each edit reads a record whole, changes it and
 * writes it back, one number after the other. Failures come back in two ways: credits over the
 * limit throw before anything is written, while refused durations are listed in the returned
 * result and the other entries are still written. A null result means that there is no failure to
 * report.
 */
#pragma once
// For tests: a subject-in-cursus service over a test base, for both details' fake worlds. It
// records its calls and writes into the base the labels, credits and durations it is asked for:
// credits above a limit are refused with a reason, the durations of the entries of
// EntreesRefusees are refused, a duration of 0 removes the contribution.

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace orv::test {

// The base is held by reference and must outlive the service. A test sets EntreesRefusees and
// ECTSRefuses before the call, and reads Appels, LibellesRenommes and GenreRenomme after it.
class TServiceMatiereCursusEssai : public TObjetInterfacable, public virtual IServiceMatiereCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiereCursus)
    explicit TServiceMatiereCursusEssai(TBaseXiOV& ABase) : B(ABase) {}

    // The genre is only recorded: it does not restrict which labels are renamed.
    IPtr<IResultat> ModifierTableauLibelles(const TTableauNumeros& ALibelles, const QString& ALibelle, TypeGenreApport AGenre,
                                            TOption) override
    {
        Appels << QStringLiteral("ModifierTableauLibelles");
        // Replaced at each call, whereas Appels accumulates, so only the last renaming can be read
        // here.
        LibellesRenommes = ALibelles;
        GenreRenomme = AGenre;
        for (const uint32_t l : ALibelles) {
            TypeLibelleMatiereCursus libelle = B.XiLibelleMatiereCursus()->Get(l);
            libelle.Libelle = ALibelle;
            B.XiLibelleMatiereCursus()->ModifierCS(l, libelle);
        }
        return {};
    }
    IPtr<IResultat> ModifierECTSPourTableau(const TTableauNumeros& AEntrees, double AECTS, TOption) override
    {
        // Recorded ahead of the limit check, so a refused call appears in the list too.
        Appels << QStringLiteral("ModifierECTSPourTableau");
        // The limit itself is accepted: with 60, a value of 60 is written and 60.5 throws. Testing
        // before the loop means that a refusal leaves every entry as it was.
        if (AECTS > ECTSRefuses)
            throw Exception(QStringLiteral("Pas plus de %1 crédits").arg(ECTSRefuses));
        for (const uint32_t e : AEntrees) {
            TypeMatiereCursus entree = B.XiMatiereCursus()->Get(e);
            entree.ECTS = AECTS;
            B.XiMatiereCursus()->ModifierCS(e, entree);
        }
        return {};
    }
    IPtr<IResultat> ModifierECTSPourTableauLibelles(const TTableauNumeros& ALibelles, double AECTS, TOption) override
    {
        Appels << QStringLiteral("ModifierECTSPourTableauLibelles");
        if (AECTS > ECTSRefuses)
            throw Exception(QStringLiteral("Pas plus de %1 crédits").arg(ECTSRefuses));
        // The credits go on the label records alone; the entries that use these labels are not
        // touched.
        for (const uint32_t l : ALibelles) {
            TypeLibelleMatiereCursus libelle = B.XiLibelleMatiereCursus()->Get(l);
            libelle.ECTS = AECTS;
            B.XiLibelleMatiereCursus()->ModifierCS(l, libelle);
        }
        return {};
    }
    void SupprimerMatieresPourTableau(const TTableauNumeros&, const TTableauNumeros&, uint32_t& ANombreEchecs,
                                      TypeOptionOperationTableau) override
    {
        // Nothing is deleted; the caller simply gets a count of zero failures.
        ANombreEchecs = 0;
    }
    // A duration of 0 removes the contribution; an entry of EntreesRefusees keeps its own.
    IPtr<IResultat> ModifierQuotitesPourTableau(const TTableauNumeros& AEntrees, uint32_t ATypologie, int32_t AQuotite,
                                                TOption) override
    {
        Appels << QStringLiteral("ModifierQuotitesPourTableau");
        std::vector<uint32_t> echecs;
        for (const uint32_t e : AEntrees) {
            if (std::find(EntreesRefusees.begin(), EntreesRefusees.end(), e) != EntreesRefusees.end()) {
                echecs.push_back(e);
                continue;
            }
            // 0 stands for "no contribution of this type yet" and selects between creation and
            // update below.
            uint32_t existant = 0;
            for (const uint32_t a : B.XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(e))
                if (B.XiApportCursus()->Get(a).NumeroType == ATypologie)
                    existant = a;
            if (AQuotite == 0) {
                if (existant != 0)
                    B.XiApportCursus()->DetruireCS(existant);
            } else if (existant != 0) {
                TypeApportCursus apport = B.XiApportCursus()->Get(existant);
                apport.QuotiteMatiere = AQuotite;
                B.XiApportCursus()->ModifierCS(existant, apport);
            } else {
                TypeApportCursus apport;
                // Initialised before the three fields are set, so that it cannot overwrite them.
                B.XiApportCursus()->InitialiserArticle(apport);
                apport.NumeroMatiereCursus = e;
                apport.NumeroType = ATypologie;
                apport.QuotiteMatiere = AQuotite;
                (void)B.XiApportCursus()->CreerCS(apport);
            }
        }
        if (echecs.empty())
            return {};
        // With entries 3, 5 and 8 and 5 in EntreesRefusees, 3 and 8 are written and the result
        // lists 5 alone.
        IPtr<TResultatOperationTableau> resultat = CreerPartage<TResultatOperationTableau>();
        for (const uint32_t e : echecs)
            resultat->AjouterEchec(e);
        return resultat;
    }

    TBaseXiOV& B;
    QStringList Appels;
    std::vector<uint32_t> LibellesRenommes;
    TypeGenreApport GenreRenomme = TypeGenreApport::ApportCursus;
    std::vector<uint32_t> EntreesRefusees;
    // In credits, the highest value accepted by both credit edits.
    double ECTSRefuses = 60;
};

} // namespace orv::test
