#pragma once
// For tests: the module detail's world over a test base, with the answers of the in-place
// inputs, the dialogs and the confirmations scripted, the column settings kept in a tree of its
// own with the column dialog scripted, and a
// subject-in-cursus service that records its calls and writes labels, credits and durations
// into the base (credits above a limit and durations of refused entries are refused).

#include "core/objet/ObjetInterfacable.h"
#include "core/proprietes/Proprietes.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "platform/rtl/Exception.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/MondeDetailModule.h"
#include "screens/cursus/detail/testing/MondeDetailCursusModulesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv::test {

class TServiceMatiereModuleEssai : public TObjetInterfacable, public virtual IServiceMatiereCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiereCursus)
    explicit TServiceMatiereModuleEssai(TBaseXiOV& ABase) : B(ABase) {}

    IPtr<IResultat> ModifierTableauLibelles(const TTableauNumeros& ALibelles, const QString& ALibelle, TypeGenreApport AGenre,
                                            TOption) override
    {
        Appels << QStringLiteral("ModifierTableauLibelles");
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
        Appels << QStringLiteral("ModifierECTSPourTableau");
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
                B.XiApportCursus()->InitialiserArticle(apport);
                apport.NumeroMatiereCursus = e;
                apport.NumeroType = ATypologie;
                apport.QuotiteMatiere = AQuotite;
                (void)B.XiApportCursus()->CreerCS(apport);
            }
        }
        if (echecs.empty())
            return {};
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
    double ECTSRefuses = 60;
};

class TMondeDetailModuleEssai : public TMondeDetailCursusModulesEssai<IMondeDetailModule, TServiceMatiereModuleEssai>
{
public:
    TMondeDetailModuleEssai(TBaseXiOV& ABase, IParametresUtilisateurClient& AParametres)
        : TMondeDetailCursusModulesEssai(ABase, AParametres)
    {
    }

    std::vector<uint32_t> ModulesSelectionnes() override { return Selection; }
    QString TexteNombreModules(int32_t ANombre) override { return QStringLiteral("%1 modules").arg(ANombre); }
    bool SupprimerApportsMatieres(const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) override
    {
        Suppressions.push_back({AMatieresCursus, ALibelles});
        if (!ReponseConfirmation)
            return false;
        for (const uint32_t e : AMatieresCursus)
            C.Base.XiMatiereCursus()->DetruireCS(e);
        return true;
    }
    void MettreAJourLignesModules(const std::vector<uint32_t>& AModules) override { LignesModulesMisesAJour.push_back(AModules); }
    void ChoisirMatieresDuModule(const std::vector<uint32_t>& AModules) override { ChoixMatieres.push_back(AModules); }

    struct TSuppression
    {
        std::vector<uint32_t> MatieresCursus, Libelles;
    };
    std::vector<TSuppression> Suppressions;
    std::vector<std::vector<uint32_t>> LignesModulesMisesAJour;
    std::vector<std::vector<uint32_t>> ChoixMatieres;
};

} // namespace orv::test
