// Prepares enciphered settings with the current cipher settings (the built-in
// key and vector, or GAME_CIPHER_KEY and GAME_CIPHER_IV).
//   encipher [-d]   reads one value per line from standard input and prints
//                   it enciphered, or deciphered with -d.
// Values come from standard input so that they stay out of the process list
// and the shell history.
#include <iostream>
#include <string>
#include <string_view>

#include "services/common/encrypted_string_decoder.h"

int main(int argc, char** argv) {
  const bool decode = argc == 2 && std::string_view(argv[1]) == "-d";
  if (argc > 2 || (argc == 2 && !decode)) {
    std::cerr << "usage: encipher [-d] < values\n";
    return 2;
  }
  int status = 0;
  for (std::string line; std::getline(std::cin, line);) {
    try {
      std::cout << (decode ? game::EncryptedStringDecoder::Decode(line)
                           : game::EncryptedStringDecoder::Encrypt(line))
                << '\n';
    } catch (const game::CipherError& e) {
      std::cerr << "encipher: " << e.what() << '\n';
      status = 1;
    }
  }
  return status;
}
