// quendral-datafile decode|encode IN OUT
//
// Turns a stored data file into plain GBK text that a teacher can edit, and
// an edited plain file back into the stored form the program loads.

#include "DataFileConversion.h"

#include <cstdio>
#include <cstring>

namespace {

void PrintUsage()
{
    std::fprintf(stderr, "用法: quendral-datafile decode 数据文件 明文文件\n"
                         "      quendral-datafile encode 明文文件 数据文件\n"
                         "decode 把程序目录中的数据文件还原为可编辑的 GBK 文本,\n"
                         "encode 把编辑好的文本加密为程序能读取的数据文件。\n");
}

} // namespace

int main(int argc, char** argv)
{
    using quendral::datafile::Conversion;
    using quendral::datafile::ConversionResult;

    if (argc != 4 || (std::strcmp(argv[1], "decode") != 0 && std::strcmp(argv[1], "encode") != 0)) {
        PrintUsage();
        return 2;
    }
    const Conversion conversion =
        std::strcmp(argv[1], "decode") == 0 ? Conversion::Decode : Conversion::Encode;
    switch (quendral::datafile::ConvertDataFile(conversion, argv[2], argv[3])) {
    case ConversionResult::Done:
        return 0;
    case ConversionResult::Unreadable:
        std::fprintf(stderr, "无法读取 %s\n", argv[2]);
        break;
    case ConversionResult::NotStoredFile:
        std::fprintf(stderr, "%s 不是加密的数据文件(也许已经是明文)\n", argv[2]);
        break;
    case ConversionResult::NotPlainFile:
        std::fprintf(stderr, "%s 不是明文数据文件: 第一行应以\"数据文件:\"开头(也许已经加密)\n",
                     argv[2]);
        break;
    case ConversionResult::Unwritable:
        std::fprintf(stderr, "无法写入 %s\n", argv[3]);
        break;
    }
    return 1;
}
