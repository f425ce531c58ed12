/*
 * Fills the statutory base table and describes the columns that print it. RemplirTableBaseAnnuStat
 * gives RemplirLignesProfesseursCFA a callback that completes one teacher's row, and
 * ColonnesBaseAnnuStat binds a weight, a title and an alignment to each row field through a member
 * pointer. The two meet only in TypeImpressionBaseAnnuStat: a column prints whatever the filling
 * left in its field, so a field nobody sets gives an empty cell.
 */
#include "screens/impression/cfa/BaseAnnuStatCFA.h"

#include "presentation/colonnes/TitresColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "rules/ressources/ControleCFA.h"
#include "rules/ressources/TextesControleCFA.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/LignesProfesseursCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"
#include "screens/impression/listes/TableImpressionProfesseur.h"

namespace orv {

namespace {

using CP = TypeColonneProf;
using LB = TypeImpressionBaseAnnuStat;
using CB = TColonneFixeCFA<LB>;

// A column for which TexteColonneCFA returns no text gives an empty string, so the row is still
// complete.
QString Texte(CP AColonne, const TFiguresControleCFA& AFigures, const TypeRessource& AProf, bool AActualise)
{
    TFormatTextesCFA format;
    format.Actualise = AActualise;
    return TexteColonneCFA(AColonne, AFigures, AProf, format).value_or(QString());
}

// The long and short titles of a teacher column: the user's catalogue's, else the program's own.
CB Colonne(const TCatalogueColonnes& ACatalogue, int32_t APoids, CP AGenre, QString LB::*AValeur, bool ADroite)
{
    const QString nom = NomColonneProfesseur(AGenre);
    TypeInfosColonne infos;
    // The program's own titles are looked up only when the catalogue has no entry for this name.
    // The result of that second lookup is ignored: the column is built either way.
    if (!TInfosColonneImp::GetByNom(ACatalogue, TypeEnumereListe::ListeImpressionProf, nom, infos))
        (void)TitresColonneParNom(nom, infos);
    CB c;
    c.Poids = APoids;
    c.Valeur = AValeur;
    c.ADroite = ADroite;
    // With no long title the short one serves for both: an empty long title and a short "T1" give
    // "T1" twice.
    c.Titre = infos.LibelleLong.isEmpty() ? infos.LibelleCourt : infos.LibelleLong;
    c.TitreCourt = infos.LibelleCourt;
    return c;
}

} // namespace

void RemplirTableBaseAnnuStat(TTableImpressionBaseAnnuStat& ATable, IMondeImpressionCFA& AMonde,
                              TypeChoixDonneesImp AChoix)
{
    IMondeListesProfesseursCFA& listes = AMonde.Listes();
    // The right and the two display modes are read once, before the rows, so one print cannot mix
    // them.
    const bool droit = listes.DroitQuotites();
    const bool actualise = listes.ValeursActualisees();
    // In apprenticeship-centre mode the actualised T1, T2 and T3 are the teacher's own.
    const bool quotitesActualisees = actualise && !AMonde.ModeCFA();
    // The callback captures locals by reference, so it must not be kept beyond this call. It sets
    // neither the names nor the row's number and marker.
    RemplirLignesProfesseursCFA(ATable, AMonde, AChoix, [&](uint32_t ANumero, const TypeRessource& AProf, LB& l) {
        l.StrCiv = listes.NomCivilite(AProf.NumeroCivilite);
        // Without the right the figures are not even requested. The status is under the same test
        // although it comes from the teacher's record, and the columns stay, with empty cells.
        if (droit) {
            const TFiguresControleCFA f = listes.FiguresProfesseur(ANumero);
            // With actualised values in apprenticeship-centre mode, the contribution is asked for
            // with true but T1, T2Th and T3 with false; outside that mode all four get true. The
            // other figures always get false.
            l.StrApportAnnuel = Texte(CP::ColProfApportAnnuel, f, AProf, actualise);
            l.StrNbMois = Texte(CP::ColProfNbMois, f, AProf, false);
            l.StrQteMensuelle = Texte(CP::ColProfQuotiteMensuelle, f, AProf, false);
            l.StrModeCalcul = Texte(CP::ColProfModeCalcul, f, AProf, false);
            l.StrT1 = Texte(CP::ColProfT1, f, AProf, quotitesActualisees);
            l.StrT2Th = Texte(CP::ColProfT2Th, f, AProf, quotitesActualisees);
            l.StrT3 = Texte(CP::ColProfT3, f, AProf, quotitesActualisees);
            l.StrStatut = listes.NomStatut(AProf.NumeroStatut);
            l.StrCoeff = Texte(CP::ColProfCoefficient, f, AProf, false);
            l.StrT1MaxHebdo = Texte(CP::ColProfT1MaxHebdo, f, AProf, false);
            l.StrT1MaxCycle = Texte(CP::ColProfT1MaxCycle, f, AProf, false);
        }
    });
}

std::vector<TColonneFixeCFA<TypeImpressionBaseAnnuStat>> ColonnesBaseAnnuStat(const TCatalogueColonnes& ACatalogue)
{
    // The order is the printed order, and the indices used below depend on it. A weight is only a
    // share: 240 out of 2030 on a 203 mm band is 24 mm.
    std::vector<CB> c{
        Colonne(ACatalogue, 90, CP::ColProfCivilite, &LB::StrCiv, false),
        Colonne(ACatalogue, 240, CP::ColProfNom, &LB::StrNom, false),
        Colonne(ACatalogue, 240, CP::ColProfPrenom, &LB::StrPrenom, false),
        Colonne(ACatalogue, 160, CP::ColProfApportAnnuel, &LB::StrApportAnnuel, true),
        Colonne(ACatalogue, 80, CP::ColProfNbMois, &LB::StrNbMois, true),
        Colonne(ACatalogue, 130, CP::ColProfQuotiteMensuelle, &LB::StrQteMensuelle, true),
        Colonne(ACatalogue, 120, CP::ColProfModeCalcul, &LB::StrModeCalcul, false),
        Colonne(ACatalogue, 130, CP::ColProfT1, &LB::StrT1, true),
        Colonne(ACatalogue, 220, CP::ColProfStatut, &LB::StrStatut, false),
        Colonne(ACatalogue, 100, CP::ColProfCoefficient, &LB::StrCoeff, true),
        Colonne(ACatalogue, 130, CP::ColProfT2Th, &LB::StrT2Th, true),
        Colonne(ACatalogue, 130, CP::ColProfT3, &LB::StrT3, true),
        Colonne(ACatalogue, 130, CP::ColProfT1MaxHebdo, &LB::StrT1MaxHebdo, true),
        Colonne(ACatalogue, 130, CP::ColProfT1MaxCycle, &LB::StrT1MaxCycle, true),
    };
    // Civility, name and first name have no group heading above them, so their titles take both
    // heading lines.
    for (size_t i = 0; i < 3; ++i)
        c[i].Couvrant = true;
    c[3].Groupe = TxtOuDefaut(u"SupConstBase_annuelle_statutaire3", QStringLiteral("Base annuelle statutaire"));
    // The heading runs from column 3 to the last one, 14 - 3 = 11 columns, and follows the list if
    // columns are added at its end.
    c[3].Etendue = int32_t(c.size()) - 3;
    return c;
}

} // namespace orv
