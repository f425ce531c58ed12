/*
 * Builds the printed table of the links of each resource, with a block for the parts of its
 * promotion and, on request, one for other promotions. RemplirTableImpressionDiplomeLiens asks the
 * world for each resource's links and hands them to a single TRemplissageLiens, which writes name
 * lines, block titles and link rows through the paginator. Rows are prepared in the table's window
 * record by Ligne and added by Creer, always in that order. What Ligne does not clear passes on to
 * the next rows.
 */
#include "screens/impression/listes/TableImpressionDiplomeLiens.h"

#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/MondeImpressionDiplomeLiens.h"
#include "screens/impression/listes/PaginationLignesVides.h"

namespace orv {

namespace {

using ML = TypeMarqueurLiens;

// A block never starts on the last two rows of a page.
constexpr int32_t KProcheFinDePage = 2;
// The line naming the resource and the block's title.
constexpr int32_t KHauteurEnteteLiens = 2;

class TRemplissageLiens
{
public:
    TRemplissageLiens(TTableImpressionDiplomeLiens& ATable, const TParametresDiplomeLiens& AParametres)
        : FTable(ATable), FParametres(AParametres),
          FPages(AParametres.LignesParPage, [this] { return FTable.Nombre(); }, [this] { Creer(Ligne(ML::Vide)); })
    {
    }

    // Writes one resource and the space after it. With room on the page, 3 links and 2 other links
    // give 10 rows: name, title, 3 links, a blank, title, 2 links and a blank.
    void Ressource(uint32_t ARessource, const TLiensRessourceImp& ALiens)
    {
        // Set before any row, since Ligne keeps it. Blank rows completing the previous page
        // therefore already carry the new resource.
        FTable.Fenetre().NumeroRessource = ARessource;
        FNom = ALiens.Nom;
        const bool autres = FParametres.AvecAutresClasses && !ALiens.AutresClasses.empty();
        if (ALiens.EstPromotion) {
            // A promotion has only the second block, so without it nothing is printed, not even
            // its name.
            if (!autres)
                return;
            PasserSiFinDePageProche();
            // The name goes first because BlocAutres writes it only on a continued page.
            LigneDiplome(false);
            BlocAutres(ALiens.AutresClasses);
        } else {
            PasserSiFinDePageProche();
            const QString titre = QLatin1Char(' ') + TxtOuDefaut(u"EcrAffLiensTitreClasses", QStringLiteral("Liens avec les parties de"))
                                  + QLatin1Char(' ') + ALiens.NomPromotion + QLatin1Char(' ');
            const auto entete = [&](bool ASuite) {
                LigneDiplome(ASuite);
                Entete(TypeBlocLiens::BlocLien, titre);
            };
            // With no link, the name and the title are still printed, without the paginator.
            if (ALiens.Liens.empty())
                entete(false);
            else
                FPages.EcrireBloc(
                    KHauteurEnteteLiens, int32_t(ALiens.Liens.size()), entete,
                    [&](int32_t i) { LigneLien(ALiens.Liens[size_t(i)], TypeBlocLiens::BlocLien, false); }, true, false);
            if (autres) {
                // The second block either moves to a new page, where the name is repeated as
                // continued, or follows after one blank row.
                if (FPages.FinDePageProche(KProcheFinDePage)) {
                    FPages.CompleterPage();
                    LigneDiplome(true);
                } else {
                    FPages.AjouterLignesVides(1);
                }
                BlocAutres(ALiens.AutresClasses);
            }
        }
        // No blank row is added at the top of a page, where it would open the page with a gap.
        if (!FPages.DebutDePage())
            FPages.AjouterLignesVides(1);
        if (FParametres.UneRessourceParPage)
            FPages.CompleterPage();
    }

private:
    void PasserSiFinDePageProche()
    {
        if (FPages.FinDePageProche(KProcheFinDePage))
            FPages.CompleterPage();
    }
    // The height given is that of the continued heading, two rows. The first heading writes the
    // title only, as the caller has just written the name line.
    void BlocAutres(const std::vector<TLienImp>& AAutres)
    {
        const QString titre =
            QLatin1Char(' ')
            + TxtOuDefaut(u"EcrAffLiensListeDePartieOuDiplome", QStringLiteral("Parties ou promotions d'autres promotions"))
            + QLatin1Char(' ');
        // The title alone first; on a page starting inside the block, the resource's line too.
        FPages.EcrireBloc(
            KHauteurEnteteLiens, int32_t(AAutres.size()),
            [&](bool ASuite) {
                if (ASuite)
                    LigneDiplome(true);
                Entete(TypeBlocLiens::BlocAutresLien, titre);
            },
            [&](int32_t i) { LigneLien(AAutres[size_t(i)], TypeBlocLiens::BlocAutresLien, true); }, true, false);
    }
    void LigneDiplome(bool ASuite)
    {
        TypeImpressionDiplomeLiens& l = Ligne(ML::LigneDiplome);
        l.StrRessource =
            ASuite ? FNom + QLatin1Char(' ') + TxtOuDefaut(u"SupConstSuiteEntreParentheses", QStringLiteral("(suite)")) : FNom;
        Creer(l);
    }
    void Entete(TypeBlocLiens ABloc, const QString& ATitre)
    {
        // Stays in the window, so blank rows after the block carry its kind too.
        FTable.Fenetre().BlocCourant = ABloc;
        TypeImpressionDiplomeLiens& l = Ligne(ML::LigneEntete);
        l.StrRessourceCousin = ATitre;
        Creer(l);
    }
    void LigneLien(const TLienImp& ALien, TypeBlocLiens ABloc, bool AAutreClasse)
    {
        TypeImpressionDiplomeLiens& l = Ligne(ML::LigneRessource);
        l.BlocCourant = ABloc;
        l.StrRessource = FNom;
        l.StrRessourceCousin = ALien.Nom;
        l.FondCouleurCousin = ALien.Couleur;
        // Ligne has reset the mark to TAucun, so each link's own mark is set before the row is
        // added.
        l.LienCourant = MarqueLien(ALien, AAutreClasse, FParametres.GestionParEleves);
        Creer(l);
    }
    // The window record reset (its resource, colour and block kept), its line number one more.
    TypeImpressionDiplomeLiens& Ligne(ML AMarqueur)
    {
        // Each call takes a line number, so it must be followed by one Creer before the next call,
        // or a number would be skipped.
        TypeImpressionDiplomeLiens& l = FTable.Fenetre();
        l.NumeroLigne += 1;
        l.Marqueur = AMarqueur;
        l.StrRessource.clear();
        l.StrRessourceCousin.clear();
        l.LienCourant = TypeLien::TAucun;
        return l;
    }
    // Adds the window record, which is the one Ligne returned.
    void Creer(TypeImpressionDiplomeLiens&) { FTable.Creer(); }

    TTableImpressionDiplomeLiens& FTable;
    const TParametresDiplomeLiens& FParametres;
    TPaginationLignesVides FPages;
    // The name of the current resource, kept for the headings the paginator asks for when a page
    // is passed.
    QString FNom;
};

} // namespace

// Without management by students the mark is TLien or TAucun. With it, a link to another class
// counts as having common students even when ElevesEnCommun is false, while a missing link is
// marked only when ElevesEnCommun is true.
TypeLien MarqueLien(const TLienImp& ALien, bool AAutreClasse, bool AGestionParEleves)
{
    const bool communs = AGestionParEleves && (AAutreClasse || ALien.ElevesEnCommun);
    if (ALien.Lien)
        return communs ? TypeLien::TLienEleveCommun : TypeLien::TLien;
    return AGestionParEleves && ALien.ElevesEnCommun ? TypeLien::TSansLienEleveCommun : TypeLien::TAucun;
}

void RemplirTableImpressionDiplomeLiens(TTableImpressionDiplomeLiens& ATable, IMondeImpressionDiplomeLiens& AMonde,
                                        const std::vector<uint32_t>& ARessources, const TParametresDiplomeLiens& AParametres)
{
    TRemplissageLiens remplissage(ATable, AParametres);
    // A resource for which the world returns nothing is passed over and leaves no row.
    for (const uint32_t r : ARessources)
        if (const std::optional<TLiensRessourceImp> liens = AMonde.LiensRessource(r, AParametres.AvecAutresClasses))
            remplissage.Ressource(r, *liens);
}


// Compares lengths in characters, not printed widths, and includes the block titles, which share
// the field. The first of equal lengths wins, and a table without rows gives an empty string.
QString CousinLePlusLong(const TTableImpressionDiplomeLiens& ATable)
{
    QString r;
    for (int32_t i = 1; i <= ATable.Nombre(); ++i)
        if (ATable.Ligne(i).StrRessourceCousin.size() > r.size())
            r = ATable.Ligne(i).StrRessourceCousin;
    return r;
}

} // namespace orv
