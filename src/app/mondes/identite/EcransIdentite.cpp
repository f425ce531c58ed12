#include "app/mondes/identite/EcransIdentite.h"

#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TEcransIdentite::TEcransIdentite(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheAffichageInfosProfIdent::Enregistrer(FRegistre,
                                              [this]() -> IMondeIdentiteProfesseur* { return MondeProfesseur(); });
}

TEcransIdentite::~TEcransIdentite()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageInfosProfIdent::NomClasse));
}

TMondeIdentiteProfesseurProgramme* TEcransIdentite::MondeProfesseur()
{
    if (!FMondeProfesseur && FBaseOuverte)
        if (TBaseXiOV* base = DonnerBaseXiOVCourante())
            FMondeProfesseur = FairePossede<TMondeIdentiteProfesseurProgramme>(*base);
    return FMondeProfesseur.get();
}

void TEcransIdentite::Ouvrir()
{
    FBaseOuverte = true;
    (void)MondeProfesseur();
}

void TEcransIdentite::Fermer()
{
    FMondeProfesseur.reset();
    FBaseOuverte = false;
}

} // namespace orv
