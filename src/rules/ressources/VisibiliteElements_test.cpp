/*
 * Tests the visibility records against a small timetable base and users base built anew for each
 * test. The fixture gives three students three kinds of owner: none, a known user, and one missing
 * from the users base. The tests then follow the records through the owner rule, the bulk changes
 * and the student flag, and through both stored forms, including blocks that are cut short or
 * announce impossible sizes. Positions in the stream are checked as well as answers, since other
 * sections follow a block.
 */
#include "rules/ressources/VisibiliteElements.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Stream.h"
#include "domain/cours/Administre.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace orv {
namespace {

// A timetable base and a users base: Dupont in the group "Profs", which the connected user's
// preferences do not follow; the base's copies of Dupont and of a user gone from the users
// base own some of its students and subjects.
class VisibiliteElements : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    // Adds to the base a user copy that points at AUtilisateur and returns the copy's number,
    // which is what an item stores as its owner. The users base is not consulted, so a number it
    // does not hold, such as 9999, is accepted.
    uint32_t Copie(uint32_t AUtilisateur)
    {
        TypeCopieUtilisateur c;
        c.NoOriginal = AUtilisateur;
        c.Nom = QStringLiteral("copie %1").arg(AUtilisateur);
        return b().XiCopieUtilisateur()->CreerCS(c);
    }
    uint32_t Eleve(const QString& ANom, uint32_t AProprietaire)
    {
        const uint32_t n = Base.Eleve(ANom);
        // The whole article is read, changed and written back, so the fields set at its creation
        // are kept.
        TypeEleve e = b().XiEleve()->Get(n);
        e.Proprietaire = AProprietaire;
        b().XiEleve()->ModifierCS(n, e);
        return n;
    }
    uint32_t Matiere(const QString& ANom, uint32_t AProprietaire)
    {
        const uint32_t n = Base.Matiere(ANom);
        TypeMatiere m = b().XiMatiere()->Get(n);
        m.Proprietaire = AProprietaire;
        b().XiMatiere()->ModifierCS(n, m);
        return n;
    }

    // The order of these members matters, as C++ initialises them in the order declared: Dupont
    // needs Profs, which needs Env, and the copies and students below need Base and Dupont.
    test::TBaseEssaiVide Base;
    test::TEnvironnementUtilisateursEssai Env;
    uint32_t Profs = Env.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif,
                                DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    uint32_t Dupont = Env.Utilisateur(QStringLiteral("dupont"), Profs);
    TPreferencesVisibilite Preferences;
    bool Filtrage = true;
    // The lambda reads Filtrage at each call, so a test switches filtering by setting the member,
    // without building the object again.
    TVisibiliteElements Eleves{b(), TypeElementVisible::Eleve, Preferences, [this] { return Filtrage; }};
    TVisibiliteElements Matieres{b(), TypeElementVisible::Matiere, Preferences, [this] { return Filtrage; }};

    uint32_t CopieDupont = Copie(Dupont);
    uint32_t CopieDisparu = Copie(9999);
    uint32_t Libre = Eleve(QStringLiteral("Libre"), 0);
    uint32_t DeDupont = Eleve(QStringLiteral("De Dupont"), CopieDupont);
    uint32_t DuDisparu = Eleve(QStringLiteral("Du disparu"), CopieDisparu);
};

TEST_F(VisibiliteElements, FiltrageEtRegleDuProprietaire)
{
    // The preference must exist before Reconstruire, which reads it once per item; changing it
    // later would not touch the records already made.
    ASSERT_TRUE(Preferences.CreerPreference(TypeGenreAdministre::Grp, Profs, false));
    EXPECT_FALSE(Eleves.EstVisibleSelonFiltrage(Libre)) << "no record: hidden under filtering";
    Filtrage = false;
    EXPECT_TRUE(Eleves.EstVisibleSelonFiltrage(Libre)) << "filtering off: every item passes";
    Filtrage = true;

    Eleves.Reconstruire();
    EXPECT_TRUE(Eleves.EstVisible(Libre));
    EXPECT_TRUE(Eleves.EstVisible(DuDisparu)) << "an owner gone from the users base";
    EXPECT_FALSE(Eleves.EstVisible(DeDupont)) << "his group is not followed";
    EXPECT_TRUE(Eleves.ExisteInvisible());
    EXPECT_TRUE(Eleves.SelectionContient({Libre, DeDupont}, false));
    EXPECT_FALSE(Eleves.SelectionContient({Libre, DuDisparu}, false));

    Eleves.ModifierVisibiliteDuGroupe(QStringLiteral("profs"), true);
    EXPECT_FALSE(Eleves.EstVisible(DeDupont)) << "the group's name is compared exactly";
    Eleves.ModifierVisibiliteDuGroupe(QStringLiteral("Profs"), true);
    EXPECT_TRUE(Eleves.EstVisible(DeDupont));
    // Takes Dupont, the number in the users base, and not CopieDupont, the number of his copy.
    Eleves.ModifierVisibiliteDuProprietaire(Dupont, false);
    EXPECT_FALSE(Eleves.EstVisible(DeDupont));
    Eleves.ModifierVisibiliteDuProprietaire(Dupont, true);
    EXPECT_TRUE(Eleves.EstVisibleSelonFiltrage(DeDupont));
    EXPECT_FALSE(Eleves.ExisteInvisible());
    // Without its record the student is hidden under filtering, and ModifierVisibilite cannot
    // bring it back because it never adds one.
    EXPECT_TRUE(Eleves.SupprimerVisibilite(DeDupont));
    EXPECT_FALSE(Eleves.SupprimerVisibilite(DeDupont));
    EXPECT_FALSE(Eleves.ModifierVisibilite(DeDupont, true)) << "no record left to change";
    EXPECT_FALSE(Eleves.EstVisibleSelonFiltrage(DeDupont));

    // While the base loads, the records come from the file: none is made from owners.
    Eleves.Vider();
    // During loading InitialiserVisibilite answers true although it makes nothing, so the next two
    // lines check the answer and the missing record separately.
    Eleves.DefinirEnChargement(true);
    EXPECT_TRUE(Eleves.InitialiserVisibilite(Libre));
    EXPECT_FALSE(Eleves.ExisteVisibilite(Libre));
}

// A student's EstVisualisable follows its record under filtering and is true without it, written
// to the student table; a subject has no such flag.
TEST_F(VisibiliteElements, LeDrapeauVisualisableDeLEleveSuitSonEnregistrement)
{
    ASSERT_TRUE(Preferences.CreerPreference(TypeGenreAdministre::Grp, Profs, false));
    Eleves.Reconstruire();
    // The first two rows use the same student in turn: the flag goes to false, then filtering off
    // must write it back to true. The last student is created after Reconstruire and so has no
    // record.
    const struct
    {
        const char* Cas;
        uint32_t Eleve;
        bool Filtrage;
        bool Attendu;
    } cas[] = {
        {"hidden by its owner's group, filtering on", DeDupont, true, false},
        {"the same, filtering off", DeDupont, false, true},
        {"visible, filtering on", Libre, true, true},
        {"no record, filtering on", Base.Eleve(QStringLiteral("Sans fiche")), true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_TRUE(Eleves.SynchroniserEstVisualisable(c.Eleve, c.Filtrage));
        EXPECT_EQ(b().XiEleve()->Get(c.Eleve).EstVisualisable, c.Attendu);
    }
    EXPECT_FALSE(Eleves.SynchroniserEstVisualisable(999999, true)) << "a missing student";
    const uint32_t maths = Matiere(QStringLiteral("Maths"), 0);
    EXPECT_FALSE(Matieres.SynchroniserEstVisualisable(maths, true)) << "only students carry the flag";
}

TEST_F(VisibiliteElements, LaFormeStockeeSeRelitEtOublieLesElevesSupprimes)
{
    Eleves.Reconstruire();
    // The flags are set to the opposite of what the owner rule could give by itself for one
    // student at least, so the values read back must come from the stream.
    Eleves.ModifierVisibilite(Libre, false);
    Eleves.ModifierVisibilite(DeDupont, true);
    test::FluxBinaire f;
    Eleves.Ecrire(f.F);
    // The ident is taken before the student is destroyed, while its number still leads to it.
    const uint32_t identDisparu = b().XiEleve()->NumeroEnIdent(DuDisparu);
    std::map<uint32_t, bool> attendus = Eleves.Enregistrements();
    ASSERT_EQ(attendus.size(), 3u);
    attendus.erase(identDisparu);
    b().XiEleve()->DetruireCS(DuDisparu);

    // A new object starts with an empty table; reading into Eleves would keep the flags it already
    // holds and prove nothing.
    TVisibiliteElements relus{b(), TypeElementVisible::Eleve, Preferences, [] { return true; }};
    f.Rembobiner();
    EXPECT_TRUE(relus.Lire(f.F));
    // All three records are consumed although the deleted student's is dropped, leaving two in the
    // table.
    EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize());
    EXPECT_EQ(relus.Enregistrements(), attendus);
    EXPECT_FALSE(relus.EstVisible(Libre));
    EXPECT_TRUE(relus.EstVisible(DeDupont));
}

// A block that cannot be read answers false and leaves the stream where the next section
// starts (or at its end when the block claims more than the stream holds): the section written
// after it still reads right.
TEST_F(VisibiliteElements, UnBlocIllisibleNeDeplacePasLaSectionSuivante)
{
    const uint32_t identLibre = b().XiEleve()->NumeroEnIdent(Libre);
    struct Cas
    {
        const char* nom;
        uint32_t nombre, taille, octets;
        bool lu, suivanteLue;
    };
    // nombre and taille are what the header announces, octets what really follows it. Size 12 is
    // skipped as 2 x 12 = 24 bytes and size 0 as none, so the next section is found. A count of
    // 1000000 would need at least 5000000 bytes, and 2 x 0x10000000 is 536870912 bytes; both go
    // past the end, so the stream is left there.
    const Cas cas[] = {
        {"taille 8", 1, 8, 5, true, true},
        {"taille 12", 2, 12, 24, false, true},
        {"taille 0", 3, 0, 0, false, true},
        {"compte trop grand", 1000000, 8, 5, false, false},
        {"taille trop grande", 2, 0x10000000, 8, false, false},
    };
    for (const Cas& c : cas) {
        test::FluxBinaire f;
        f.F->WriteCardinal(c.nombre);
        f.F->WriteCardinal(c.taille);
        // Fills the block with whole 5-byte records, an ident and a flag, as long as they fit.
        for (uint32_t i = 0; i + 5 <= c.octets; i += 5) {
            f.F->WriteCardinal(identLibre);
            f.F->WriteBool(false);
        }
        // Pads the rest with one-byte flags: 24 bytes take four records and 4 flags, 8 bytes take
        // one record and 3 flags.
        for (uint32_t i = c.octets - c.octets / 5 * 5; i > 0; --i)
            f.F->WriteBool(false);
        // The next section: the subjects' block, empty but readable.
        f.F->WriteCardinal(0);
        f.F->WriteCardinal(8);
        f.Rembobiner();
        TVisibiliteElements eleves{b(), TypeElementVisible::Eleve, Preferences, [] { return true; }};
        EXPECT_EQ(eleves.Lire(f.F), c.lu) << c.nom;
        // Reading the subjects' block is the real proof of the position: it answers true only if
        // the stream stands exactly on its header.
        if (c.suivanteLue) {
            EXPECT_TRUE(Matieres.Lire(f.F)) << c.nom;
            EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize()) << c.nom;
        } else {
            EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize()) << c.nom;
        }
    }
}

TEST_F(VisibiliteElements, AncienneFormeBrute)
{
    const uint32_t identLibre = b().XiEleve()->NumeroEnIdent(Libre);
    const uint32_t identDupont = b().XiEleve()->NumeroEnIdent(DeDupont);
    // Builds a raw block by hand. The announced count is separate from the records given, which
    // lets a case promise more than it holds. Each record is 8 bytes: the ident in the first four,
    // the flag in byte 4, the rest zero.
    auto bloc = [](uint32_t ANombre, std::initializer_list<std::pair<uint32_t, bool>> AEnregistrements) {
        QByteArray o;
        uint32_t entete[2] = {ANombre, 8};
        o.append(reinterpret_cast<const char*>(entete), sizeof entete);
        for (const auto& [ident, visible] : AEnregistrements) {
            char r[8] = {};
            std::memcpy(r, &ident, 4);
            r[4] = visible ? 1 : 0;
            o.append(r, 8);
        }
        return o;
    };
    {
        TMemoryStream flux(bloc(2, {{identLibre, true}, {identDupont, false}}));
        EXPECT_TRUE(Eleves.LireAncien(&flux));
        EXPECT_TRUE(Eleves.EstVisible(Libre));
        EXPECT_TRUE(Eleves.ExisteVisibilite(DeDupont));
        EXPECT_FALSE(Eleves.EstVisible(DeDupont));
    }
    {
        // Three records announced, one and a half present.
        QByteArray o = bloc(3, {{identDupont, true}});
        // The stream now holds 8 + 8 + 3 = 19 bytes, so the second record's read comes back short.
        o.append("\x01\x02\x03", 3);
        TMemoryStream flux(o);
        // Needed because the block above left this student hidden, and a record already in the
        // table wins over the one read.
        Eleves.Vider();
        EXPECT_FALSE(Eleves.LireAncien(&flux));
        EXPECT_EQ(flux.GetPosition(), flux.GetSize());
        EXPECT_TRUE(Eleves.EstVisible(DeDupont)) << "the whole records before the cut are kept";
    }
    // The block passed is well formed and empty, so the refusal comes from the kind alone and not
    // from the data.
    TVisibiliteElements cursus{b(), TypeElementVisible::Cursus, Preferences, [] { return true; }};
    TMemoryStream flux(bloc(0, {}));
    EXPECT_FALSE(cursus.LireAncien(&flux)) << "cursus have no raw form";
}

} // namespace
} // namespace orv
