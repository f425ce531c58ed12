/*
 * Builds two display texts from the base: a teacher's contribution summed over weeks, and the name
 * of a teachers' family found by rank. Each falls back to an empty or default text when its data
 * is lacking.
 */
#include "screens/listes/edition/TextesProfesseursListes.h"

#include "business/familles/Familles.h"
#include "business/parcours/GardeCurseur.h"
#include "domain/matieres/Famille.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"
#include "values/temps/Domaine.h"

namespace orv {

QString TexteApportSurDomaine(TBaseXiOV& ABase, uint32_t AProfesseur, const TypeDomaine& ASemaines)
{
    TXiQuotitesProfesseur* quotites = ABase.XiQuotitesProfesseur();
    // Article 0 stands for a missing table as well as for a teacher without article; both give the
    // empty text.
    const uint32_t article = quotites ? quotites->NumeroArticleDeProfesseurNumero(AProfesseur) : 0;
    TypeQuotitesProfesseur q;
    if (article == 0 || !quotites->TryGet(article, q))
        return QString();
    return TCustomTime::HeureEnChaine(q.Quotites.SommeSurDomaine(ASemaines), false, true);
}

QString NomFamilleProfesseursCourante(TBaseXiOV& ABase, uint32_t ARangFamille)
{
    if (!ExisteFamilleDeGenre(ABase, TypeGenreFamilles::GF_Professeurs))
        return Txt_(u"SupConstFamille1");
    // Set before the search by rank, which moves the cursor that NomFamilleCourante then reads.
    TGardeCurseur garde(ABase.XiFamille()->_Courant());
    if (!AccederFamilleDeRangPourGenre(ABase, ARangFamille, TypeGenreFamilles::GF_Professeurs))
        return QString();
    return NomFamilleCourante(ABase);
}

} // namespace orv
