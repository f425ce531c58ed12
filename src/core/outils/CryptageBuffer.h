#pragma once
// The program's own light buffer cipher, which keeps logins, passwords and a few stored settings
// unreadable at a glance (it is not a protection against a determined reader).
//
// An enciphered block of L bytes: bytes 0-3 a random 32-bit value drawn when the block is made;
// bytes 4 to L-1 the data (cut to L-4 bytes, padded with zeros) combined by exclusive or, 16-bit
// little-endian word by word, with a key stream derived from the leading bytes.
//
// Key stream (fixed: every enciphered value ever stored depends on it): the prefix bytes are
// hashed with 32-bit FNV-1a into a state; each 16-bit word is the low half of the MurmurHash3
// finaliser of the state after adding 0x9E3779B9 to it.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv {

// The 32-bit random value of a new block.
uint32_t GraineAleatoire();

// Combines in place the bytes after the first `taillePrefixe` bytes with the key stream of those
// bytes; the same call deciphers. An odd number of bytes after the prefix raises ERangeError,
// unless `tolerant`, which leaves the last byte as it is. Nothing happens when fewer than two
// bytes follow the prefix.
void CrypterBuffer(void* buffer, uint32_t taille, uint32_t taillePrefixe, bool tolerant);

// Blocks of `tailleBloc` bytes, at least 4 (ERangeError otherwise).
void CrypterDonnees(const void* donnees, uint32_t longueur, void* bloc, bool tolerant, uint32_t tailleBloc);
// Deciphers a copy of the block (left as it is) into `sortie`, zero-filled first.
void DecrypterDonnees(const void* bloc, uint32_t tailleBloc, void* sortie, bool tolerant, uint32_t tailleSortie);

// A text as its UTF-16 code units (strict: L-4 must be even); at most (L-4)/2 characters kept.
void CrypterChaine(const QString& texte, void* bloc, uint32_t tailleBloc);
void DecrypterChaine(const void* bloc, uint32_t tailleBloc, QString& texte);
// One byte per character, lenient, cut at the first zero byte.
void DecrypterChaineAnsi(const void* bloc, uint32_t tailleBloc, QByteArray& texte);

// 0 for the same block or the same bytes; otherwise the deciphered texts compared ignoring case
// in the French collation. Answers -1, 0 or 1.
int ComparerChainesCryptees(const void* bloc1, const void* bloc2, uint32_t taille);

} // namespace orv
