#pragma once
// For tests: the cursus detail's world over a test base, with the answers of the in-place
// inputs, the dialogs and the confirmations scripted, and a subject-in-cursus service that
// records its calls and writes the labels and credits it is asked for into the base (credits
// above a limit are refused with a reason).

#include "core/objet/ObjetInterfacable.h"
#include "core/proprietes/Proprietes.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "platform/rtl/Exception.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/MondeDetailCursus.h"
#include "screens/cursus/detail/testing/MondeDetailCursusModulesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orv::test {

class TServiceMatiereCursusDetailEssai : public TObjetInterfacable, public virtual IServiceMatiereCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiereCursus)
    explicit TServiceMatiereCursusDetailEssai(TBaseXiOV& ABase) : B(ABase) {}

    IPtr<IResultat> ModifierTableauLibelles(const TTableauNumeros& ALibelles, const QString& ALibelle, TypeGenreApport,
                                            TOption) override
    {
        LibellesRenommes = ALibelles;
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
    void SupprimerMatieresPourTableau(const TTableauNumeros&, const TTableauNumeros&, uint32_t& ANombreEchecs,
                                      TypeOptionOperationTableau) override
    {
        ANombreEchecs = 0;
    }
    IPtr<IResultat> ModifierQuotitesPourTableau(const TTableauNumeros&, uint32_t, int32_t, TOption) override
    {
        Appels << QStringLiteral("ModifierQuotitesPourTableau");
        return {};
    }

    TBaseXiOV& B;
    QStringList Appels;
    std::vector<uint32_t> LibellesRenommes;
    double ECTSRefuses = 60;
};

class TMondeDetailCursusEssai : public TMondeDetailCursusModulesEssai<IMondeDetailCursus, TServiceMatiereCursusDetailEssai>
{
public:
    TMondeDetailCursusEssai(TBaseXiOV& ABase, IParametresUtilisateurClient& AParametres)
        : TMondeDetailCursusModulesEssai(ABase, AParametres)
    {
        // The in-place duration input answers 0 minutes unless a test says otherwise.
        MinutesSaisies = 0;
    }

    std::vector<uint32_t> CursusSelectionnes() override { return Selection; }
    QString TexteNombreCursus(int32_t ANombre) override { return QStringLiteral("%1 cursus").arg(ANombre); }
    bool EnleverDuCursus(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                         const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) override
    {
        Enlevements.push_back({ACursus, AModules, AMatieresCursus, ALibelles});
        if (!ReponseConfirmation)
            return false;
        // What the cursus service does: the modules leave the cursus.
        for (const uint32_t c : ACursus)
            for (const uint32_t m : AModules)
                if (const uint32_t r = C.Base.XiRelationCursusModule()->NumeroArticleDeCursusEtModule(c, m))
                    C.Base.XiRelationCursusModule()->DetruireCS(r);
        return true;
    }
    void MettreAJourLignesCursus(const std::vector<uint32_t>& ACursus) override { LignesCursusMisesAJour.push_back(ACursus); }
    void ChoisirElementsDuCursus(const std::vector<uint32_t>& ACursus) override { ChoixElements.push_back(ACursus); }

    struct TEnlevement
    {
        std::vector<uint32_t> Cursus, Modules, MatieresCursus, Libelles;
    };
    std::vector<TEnlevement> Enlevements;
    std::vector<std::vector<uint32_t>> LignesCursusMisesAJour;
    std::vector<std::vector<uint32_t>> ChoixElements;
};

} // namespace orv::test
