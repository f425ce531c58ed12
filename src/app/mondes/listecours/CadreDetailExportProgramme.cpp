#include "app/mondes/listecours/CadreDetailExportProgramme.h"

#include "exchange/lumerel/DetailExportLumerel.h"
#include "exchange/lumerel/detail/CadreDetailCoursExportLUMEREL.h"
#include "exchange/lumerel/detail/MondeDetailExportLumerel.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QVBoxLayout>
#include <QWidget>

namespace orv {

namespace {

class TMondeDetailExportLumerelProgramme : public IMondeDetailExportLumerel
{
public:
    TMondeDetailExportLumerelProgramme(TBaseXiOV& ABase, Possede<IParametresUtilisateurClient> AParametres)
        : FBase(ABase), FParametres(std::move(AParametres))
    {
    }
    TResultatDetailExportLumerel RemplirDetail(uint32_t ACours, TAffichageDetailExportLumerel& ATable) override
    {
        const TContexteDetailExportLumerel contexte{FBase, *FParametres, {}};
        return RemplirDetailExportLumerel(contexte, ACours, ATable);
    }

private:
    TBaseXiOV& FBase;
    Possede<IParametresUtilisateurClient> FParametres;
};

// The frame with the world it reads, which lives as long as it.
class TCadreDetailExportProgramme : public QWidget
{
public:
    TCadreDetailExportProgramme(TBaseXiOV& ABase, Possede<IParametresUtilisateurClient> AParametres)
        : FMonde(ABase, std::move(AParametres))
    {
        setObjectName(QStringLiteral("CadreDetailExportProgramme"));
        auto disposition = FairePossede<QVBoxLayout>();
        disposition->setContentsMargins(0, 0, 0, 0);
        Cadre = FairePossede<TCadreDetailCoursExportLUMEREL>(FMonde, this).release();
        disposition->addWidget(Cadre);
        setLayout(disposition.release());
    }

    TCadreDetailCoursExportLUMEREL* Cadre = nullptr;

private:
    TMondeDetailExportLumerelProgramme FMonde;
};

} // namespace

Possede<QWidget> CreerCadreDetailExportProgramme(uint32_t ACours, bool& AAfficher)
{
    AAfficher = false;
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return nullptr;
    auto cadre = FairePossede<TCadreDetailExportProgramme>(*base, ClientParametresUtilisateur(*parametres));
    cadre->Cadre->Initialiser(ACours, AAfficher);
    return cadre;
}

} // namespace orv
