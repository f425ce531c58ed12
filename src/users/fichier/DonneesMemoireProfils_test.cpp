// The profiles' in-memory block: what the file does not keep goes through and back, an unknown
// ident is passed over, and a block out of step with the table is refused by its message.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiProfilServeur.h"
#include "users/fichier/DonneesMemoireProfils.h"
#include "users/fichier/Messages.h"
#include "values/testing/TexteQtEssai.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace orv;

namespace {

namespace msg = utilisateursfichier;

struct Profils
{
    Profils() : Base(TBaseXi::CreerBase<TBaseXiUtilisateursOV>(0u)) {}
    uint32_t Ajouter(uint32_t AIdent, const QString& ANom, const QString& APort)
    {
        TypeProfilServeur p;
        p.Ident = AIdent;
        p.Nom = ANom;
        p.PortTcpEcoute = APort;
        return Table()->CreerArticle(p);
    }
    TXiProfilServeur* Table() const { return Base->FXiProfilServeur; }
    Possede<TBaseXiUtilisateursOV> Base;
};

QByteArray Ecrire(TXiProfilServeur* ATable)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    SerialiserDonneesMemoireProfils(&f, ATable);
    return flux.Donnees();
}

QString Lire(const QByteArray& AOctets, TXiProfilServeur* ATable)
{
    TMemoryStream flux(AOctets);
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    try {
        DeserialiserDonneesMemoireProfils(&f, ATable);
    } catch (const EExceptionLectureStream& e) {
        return e.Message();
    } catch (const std::exception&) {
        return QStringLiteral("<illisible>");
    }
    return QString();
}

} // namespace

TEST(DonneesMemoireProfils, AllerRetourEtIdentInconnu)
{
    Profils source;
    const uint32_t a = source.Ajouter(3, QStringLiteral("A"), QStringLiteral("1"));
    source.Ajouter(4, QStringLiteral("B"), QStringLiteral("2"));
    TypeProfilServeur p = source.Table()->Get(a);
    p.Charge = true;
    p.Reserve2 = true;
    p.CompteursReserves.assign(67, 0);
    p.CompteursReserves[5] = 11;  // kept in the file, not in the block
    p.CompteursReserves[20] = 21;
    p.CompteursReserves[66] = 67;
    p.DateReservee = TDateTime(45000.5);
    source.Table()->ModifierArticle(a, p);
    const QByteArray bloc = Ecrire(source.Table());
    // Marker, count, then two entries of 4 + 4 + 47 x 4 + 8 bytes.
    EXPECT_EQ(bloc.size(), 8 + 2 * (4 + 4 + 47 * 4 + 8));
    EXPECT_EQ(qFromLittleEndian<int32_t>(bloc.constData()), 0x01020304);

    // The other side holds the profile 3 and one it alone knows; the profile 4 is passed over.
    Profils cible;
    const uint32_t c = cible.Ajouter(3, QStringLiteral("A"), QStringLiteral("1"));
    const uint32_t autre = cible.Ajouter(9, QStringLiteral("C"), QStringLiteral("3"));
    ASSERT_EQ(Lire(bloc, cible.Table()), QString());
    const TypeProfilServeur lu = cible.Table()->Get(c);
    EXPECT_TRUE(lu.Charge);
    EXPECT_FALSE(lu.EnService);
    EXPECT_TRUE(lu.Reserve2);
    ASSERT_EQ(lu.CompteursReserves.size(), 67u);
    EXPECT_EQ(lu.CompteursReserves[5], 0);
    EXPECT_EQ(lu.CompteursReserves[20], 21);
    EXPECT_EQ(lu.CompteursReserves[66], 67);
    EXPECT_EQ(lu.DateReservee.Valeur(), 45000.5);
    EXPECT_FALSE(cible.Table()->Get(autre).Charge);
}

TEST(DonneesMemoireProfils, BlocsHorsDePas)
{
    Profils source;
    source.Ajouter(3, QStringLiteral("A"), QStringLiteral("1"));
    const QByteArray bloc = Ecrire(source.Table());

    QByteArray marqueur = bloc;
    marqueur[0] = 0x05;
    Profils deux;
    deux.Ajouter(3, QStringLiteral("A"), QStringLiteral("1"));
    deux.Ajouter(4, QStringLiteral("B"), QStringLiteral("2"));
    Profils un;
    un.Ajouter(3, QStringLiteral("A"), QStringLiteral("1"));

    EXPECT_EQ(Lire(marqueur, un.Table()), msg::MsgDecalage());
    EXPECT_EQ(Lire(bloc, deux.Table()), msg::MsgDecalageNombreArticles());
    // A block cut short is refused by the formatter, the profile left as it was.
    EXPECT_FALSE(Lire(bloc.first(bloc.size() - 3), un.Table()).isEmpty());
    EXPECT_FALSE(un.Table()->Get(un.Table()->IdentEnNumero(3)).Charge);
}
