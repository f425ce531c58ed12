/*
 * Writes and reads back the part of the server profiles that belongs to their running state: the
 * flags, the later counters and a date. The block opens with a marker and the number of profiles,
 * and both are checked before any record is read. Records are matched by ident and not by
 * position. The two functions must keep the same fields in the same order, since nothing in the
 * stream names them.
 */
#include "users/fichier/DonneesMemoireProfils.h"

#include "core/serialisation/Formatter.h"
#include "core/serialisation/NetException.h"
#include "data/base/OutilsErreurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/fichier/Messages.h"

namespace orv {

namespace {

namespace msg = utilisateursfichier;

constexpr int32_t MarqueurBloc = 0x01020304;
// The counters: the first two blocks of ten are kept in the file; the block passes the four
// others (from the 21st value) and the block of seven after them.
constexpr std::size_t DebutCompteursMemoire = 20;
// 47 values, at indexes 20 to 66 of the 67 that a profile holds.
constexpr std::size_t NombreCompteursMemoire = 4 * 10 + 7;
constexpr std::size_t NombreCompteurs = 6 * 10 + 7;

} // namespace

void SerialiserDonneesMemoireProfils(IFormatter* AFormatter, TXiProfilServeur* AProfils)
{
    const std::vector<uint32_t> numeros = AProfils->NumerosArticles();
    AFormatter->WriteInteger(MarqueurBloc);
    AFormatter->WriteCardinal(uint32_t(numeros.size()));
    for (uint32_t n : numeros) {
        TypeProfilServeur p = AProfils->Get(n);
        // Pads a shorter list with zeros in this copy, so that the highest index read below, 20 +
        // 46 = 66, exists.
        p.CompteursReserves.resize(NombreCompteurs, 0);
        AFormatter->WriteCardinal(p.Ident);
        AFormatter->WriteBool(p.Charge);
        AFormatter->WriteBool(p.EnService);
        AFormatter->WriteBool(p.Reserve1);
        AFormatter->WriteBool(p.Reserve2);
        for (std::size_t i = 0; i < NombreCompteursMemoire; ++i)
            AFormatter->WriteInteger(p.CompteursReserves[DebutCompteursMemoire + i]);
        AFormatter->WriteTDateTime(p.DateReservee);
    }
}

void DeserialiserDonneesMemoireProfils(IFormatter* AFormatter, TXiProfilServeur* AProfils)
{
    int32_t marqueur = 0;
    AFormatter->ReadInteger(marqueur);
    if (marqueur != MarqueurBloc)
        base::LeverAvecErreur<EExceptionLectureStream>(msg::MsgDecalage());
    uint32_t nombre = 0;
    AFormatter->ReadCardinal(nombre);
    if (nombre != AProfils->NombreArticles())
        base::LeverAvecErreur<EExceptionLectureStream>(msg::MsgDecalageNombreArticles());
    for (uint32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        bool charge = false, enService = false, reserve1 = false, reserve2 = false;
        std::vector<int32_t> compteurs(NombreCompteursMemoire, 0);
        TDateTime date;
        AFormatter->ReadCardinal(ident);
        AFormatter->ReadBool(charge);
        AFormatter->ReadBool(enService);
        AFormatter->ReadBool(reserve1);
        AFormatter->ReadBool(reserve2);
        for (int32_t& c : compteurs)
            AFormatter->ReadInteger(c);
        AFormatter->ReadTDateTime(date);
        // The lookup waits until the whole record has been read: skipping an unknown profile
        // earlier would leave its remaining fields to be taken for the next record.
        const uint32_t numero = ident ? AProfils->IdentEnNumero(ident) : 0;
        if (numero == 0)
            continue;
        // Starts from the article as it stands, so that its name, its port and the first twenty
        // counters, which the block does not carry, survive the update.
        TypeProfilServeur p = AProfils->Get(numero);
        p.Charge = charge;
        p.EnService = enService;
        p.Reserve1 = reserve1;
        p.Reserve2 = reserve2;
        p.CompteursReserves.resize(NombreCompteurs, 0);
        std::copy(compteurs.begin(), compteurs.end(), p.CompteursReserves.begin() + DebutCompteursMemoire);
        p.DateReservee = date;
        AProfils->ModifierArticle(numero, p);
    }
}

} // namespace orv
