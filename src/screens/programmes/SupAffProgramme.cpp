/*
 * Flattens the programmes of the given resources and their contents into one vector of rows, then
 * sorts it so that the displayed rows come first. Ranks are 1-based positions in that vector, so
 * ranks 1 to NombreLignesAffichees are what the screen shows and the contents of collapsed
 * programmes wait behind them. Remplir must run first; each later change of EstExtrait is followed
 * by Trier, which can move rows and make earlier ranks stale. The free functions at the end
 * compose texts straight from the base, without using the rows.
 */
#include "screens/programmes/SupAffProgramme.h"

#include "business/programmes/Programmes.h"
#include "domain/cursus/Programme.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProgrammeRessource.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace orv {

namespace {

// EstExtrait has to stay the first key, because the rank methods count on displayed rows forming
// the head of the vector. The programme number comes before the content order so that two
// programmes of the same name under one resource do not mix their contents.
bool AvantDansAffichageProgramme(const TypeAffichageProgramme& A, const TypeAffichageProgramme& B)
{
    if (A.EstExtrait != B.EstExtrait)
        return A.EstExtrait;
    if (A.NumeroRessource != B.NumeroRessource)
        return A.NumeroRessource < B.NumeroRessource;
    if (const int c = CompareTextFr(A.NomProgramme, B.NomProgramme); c != 0)
        return c < 0;
    if (A.NumeroProgramme != B.NumeroProgramme)
        return A.NumeroProgramme < B.NumeroProgramme;
    if (A.NoOrdre != B.NoOrdre)
        return A.NoOrdre < B.NoOrdre;
    return A.NumeroContenu < B.NumeroContenu;
}

QString NomMatiereStocke(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    if (!ABase.XiMatiere()->TryGet(AMatiere, m))
        return {};
    return m.Libelle;
}

QString NomRessourceStocke(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    return ABase.XiRessource()->TryGet(ARessource, r) ? r.Nom : QString();
}

} // namespace

// Replaces all rows, so pointers obtained from Ligne no longer hold afterwards. A resource listed
// twice in ARessources would get its rows twice.
void TXiAffichageProgramme::Remplir(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources)
{
    FLignes.clear();
    for (const uint32_t ressource : ARessources) {
        std::vector<uint32_t> programmes = ABase.XiProgramme()->NumerosArticlesDeRessourceNumero(ressource);
        std::sort(programmes.begin(), programmes.end());
        for (const uint32_t numero : programmes) {
            TypeProgramme p;
            // An unreadable programme is skipped together with its contents.
            if (!ABase.XiProgramme()->TryGet(numero, p))
                continue;
            TypeAffichageProgramme ligne;
            ligne.EstExtrait = true;
            ligne.EstDeploye = p.EstDeploye;
            ligne.NumeroProgramme = numero;
            ligne.NumeroRessource = p.NoRessource;
            ligne.NomProgramme = p.Nom;
            FLignes.push_back(ligne);
            std::vector<uint32_t> contenus = ABase.XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(numero);
            std::sort(contenus.begin(), contenus.end());
            for (const uint32_t n : contenus) {
                TypeProgrammeContenu c;
                if (!ABase.XiProgrammeContenu()->TryGet(n, c))
                    continue;
                // Copying the programme's row gives the content the same resource, name and
                // programme number, which keeps it beside its programme in the sort.
                TypeAffichageProgramme l = ligne;
                // Contents of a collapsed programme are loaded but not displayed, so they can be
                // unfolded without reading the base again: a collapsed programme with three
                // contents adds four rows, of which one is counted as displayed.
                l.EstExtrait = p.EstDeploye;
                l.NumeroContenu = n;
                l.NomContenu = c.Nom;
                l.DescrContenu = c.Description;
                l.NoOrdre = c.NoOrdre;
                l.NbSeance = c.NbSeance;
                FLignes.push_back(l);
            }
        }
    }
    // Added even when there are no resources or programmes, so the vector is never empty after
    // filling.
    TypeAffichageProgramme aucun;
    aucun.NomProgramme = Txt_(u"SupConstAucun1");
    aucun.NomContenu = aucun.NomProgramme;
    FLignes.push_back(aucun);
    Trier();
}

void TXiAffichageProgramme::Trier()
{
    std::stable_sort(FLignes.begin(), FLignes.end(), AvantDansAffichageProgramme);
}

int32_t TXiAffichageProgramme::NombreLignesAffichees() const
{
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TypeAffichageProgramme& L) { return L.EstExtrait; }));
}

// Accepts ranks of undisplayed rows as well; a caller that wants only visible ones must bound the
// rank by NombreLignesAffichees. The pointer aims into the vector, so after a sort it may
// designate another row.
const TypeAffichageProgramme* TXiAffichageProgramme::Ligne(int32_t ARang) const
{
    if (ARang < 1 || ARang > int32_t(FLignes.size()))
        return nullptr;
    return &FLignes[size_t(ARang - 1)];
}

// Gives 0 for a rank outside the rows, as the three methods below do, so callers need no null
// test.
uint32_t TXiAffichageProgramme::ProgrammeDuRang(int32_t ARang) const
{
    const TypeAffichageProgramme* l = Ligne(ARang);
    return l ? l->NumeroProgramme : 0;
}

uint32_t TXiAffichageProgramme::ContenuDuRang(int32_t ARang) const
{
    const TypeAffichageProgramme* l = Ligne(ARang);
    return l ? l->NumeroContenu : 0;
}

uint32_t TXiAffichageProgramme::RessourceDuRang(int32_t ARang) const
{
    const TypeAffichageProgramme* l = Ligne(ARang);
    return l ? l->NumeroRessource : 0;
}

int32_t TXiAffichageProgramme::OrdreDuRang(int32_t ARang) const
{
    const TypeAffichageProgramme* l = Ligne(ARang);
    return l ? l->NoOrdre : 0;
}

// Searches undisplayed rows too, so the rank found may lie beyond NombreLignesAffichees; 0 means
// not found. Content 0 designates the programme's own row.
int32_t TXiAffichageProgramme::RangDe(uint32_t AProgramme, uint32_t AContenu) const
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].NumeroProgramme == AProgramme && FLignes[i].NumeroContenu == AContenu)
            return int32_t(i + 1);
    return 0;
}

// Finds the nearest programme for typed text, within the resource of the current row. If that
// resource has "Algèbre" and "Géométrie", typing "D" leads to "Géométrie". Typing "Z" leads to the
// first programme of the next resource, or to the last programme of all if there is none. The
// search covers the whole base, so the result is 0 when the programme found has no row in this
// table.
int32_t TXiAffichageProgramme::RangDuProgrammeSaisi(TBaseXiOV& ABase, const QString& ATexte, int32_t ARangCourant) const
{
    const uint32_t ressource = RessourceDuRang(ARangCourant);
    // The base's programmes by (resource, name), as its index orders them.
    struct TCle
    {
        uint32_t Ressource;
        QString Nom;
        uint32_t Numero;
    };
    std::vector<TCle> cles;
    for (const uint32_t n : ABase.XiProgramme()->NumerosArticles()) {
        TypeProgramme p;
        if (ABase.XiProgramme()->TryGet(n, p))
            cles.push_back({p.NoRessource, p.Nom, n});
    }
    if (cles.empty())
        return 0;
    // The loop below stops at its first match, which is the nearest one only because the keys are
    // in this order.
    std::sort(cles.begin(), cles.end(), [](const TCle& A, const TCle& B) {
        if (A.Ressource != B.Ressource)
            return A.Ressource < B.Ressource;
        return CompareTextFr(A.Nom, B.Nom) < 0;
    });
    uint32_t trouve = cles.back().Numero;
    for (const TCle& c : cles)
        if (c.Ressource > ressource || (c.Ressource == ressource && CompareTextFr(c.Nom, ATexte) >= 0)) {
            trouve = c.Numero;
            break;
        }
    return RangDe(trouve, 0);
}

// To be called after Remplir, which builds that row anew. The sort is needed because displaying a
// row changes its first sort key.
void TXiAffichageProgramme::MontrerLigneSansProgramme()
{
    for (TypeAffichageProgramme& l : FLignes)
        if (l.EstLigneSansProgramme())
            l.EstExtrait = true;
    Trier();
}

// Changes only the rows in memory: the next Remplir takes the state stored in the base again.
// Unfolding a programme with three contents takes it from one displayed row to four.
void TXiAffichageProgramme::BasculerDeploiementLocal(uint32_t AProgramme)
{
    if (AProgramme == 0)
        return;
    bool deploye = false;
    // The new state is read from the programme's row before any row is changed, so the result does
    // not depend on where that row stands among its contents.
    for (const TypeAffichageProgramme& l : FLignes)
        if (l.NumeroProgramme == AProgramme && l.EstLigneProgramme())
            deploye = !l.EstDeploye;
    for (TypeAffichageProgramme& l : FLignes)
        if (l.NumeroProgramme == AProgramme) {
            l.EstDeploye = deploye;
            if (l.EstLigneContenu())
                l.EstExtrait = deploye;
        }
    Trier();
}

QString TexteServicesDuProgramme(TBaseXiOV& ABase, uint32_t AProgramme, bool AAvecProfesseurs,
                                 const TNomsAffichageProgramme& ANoms)
{
    TXiRelationProgrammeRessource& relations = *ABase.XiRelationProgrammeRessource();
    // The resources of each associated service, by its group number.
    std::map<uint32_t, std::vector<TypeRelationProgrammeRessource>> services;
    // Several relation records can carry the same group number, one per resource, so the size of
    // the map counts services and not records.
    for (const uint32_t n : relations.NumerosArticlesDeProgrammeNumero(AProgramme)) {
        TypeRelationProgrammeRessource r;
        if (relations.TryGet(n, r))
            services[r.IdentRPR].push_back(r);
    }
    if (services.empty())
        return {};
    if (services.size() > 1)
        return QStringLiteral("[%1 %2]").arg(services.size()).arg(Txt_(u"SupProgrammeServiceAssocie"));
    const auto& service = services.begin()->second;
    // The records of one group are taken to share their subject, so the first one is enough.
    const uint32_t matiere = service.front().NumeroMatiere;
    QStringList publics;
    QStringList professeurs;
    std::set<uint32_t> vues;
    for (const TypeRelationProgrammeRessource& r : service) {
        // A resource recorded more than once in the service is named once.
        if (!vues.insert(r.NumeroRessource).second)
            continue;
        TypeRessource ressource;
        if (!ABase.XiRessource()->TryGet(r.NumeroRessource, ressource))
            continue;
        // Names come from the caller's function when one is set, otherwise from the stored record.
        // Every kind of resource other than a teacher goes among the publics, and teachers are
        // kept apart even when they are not to be shown: "[Maths - 6A, 6B]".
        const QString nom = ANoms.NomRessource ? ANoms.NomRessource(r.NumeroRessource)
                                               : NomRessourceStocke(ABase, r.NumeroRessource);
        (ressource.Genre == TypeGenreRessource::Professeur ? professeurs : publics) << nom;
    }
    QString texte = QStringLiteral("[")
                    + (ANoms.NomMatiere ? ANoms.NomMatiere(matiere) : NomMatiereStocke(ABase, matiere))
                    + QStringLiteral(" - ") + publics.join(QStringLiteral(", "));
    if (AAvecProfesseurs)
        texte += QStringLiteral(" - ") + professeurs.join(QStringLiteral(", "));
    return texte + QStringLiteral("]");
}

// Five contents totalling twelve lessons give "5/12".
QString TexteContenusEtSeances(TBaseXiOV& ABase, uint32_t AProgramme)
{
    return QStringLiteral("%1/%2")
        .arg(NombreContenusDuProgramme(ABase, AProgramme))
        .arg(NombreSeancesDuProgramme(ABase, AProgramme));
}

} // namespace orv
