#pragma once
#include "engine/core/Enum.h"

// Every sound and music clip of the game; each clip is named exactly like its member. Members
// ending in "_Bg" are the music of the scene of that name; `none` has no clip and means silence.
// clang-format off
ENG_ENUM(SoundType, int,
    SelectRoom_Bg, BedRoom_Bg, Cheku_Bg, GameRoom_Bg, eat2, eat1, Keting_Bg, Canting_Bg, Yongchi_Bg,
    Garden_Bg, banma, baozi, bianfu, gou, hema, houzi, huli, kaola, lang, lu, mao, niao, niu, qie,
    shizi, songshu, tuzi, xiongmao, yang, zhu, chouticl, choutiop, huazhuang, muyulu, xiangshui, ball,
    bingcl, bingop, boli, chuanglian, coffe, food, huahua, jiguan1, mianhu, doorcl, doorop, tuowei1,
    shuiguan, correct, dianzuan, juanliancl, juanlianop, huanhu, lingjian, penqi, radio, click1,
    click2, click3, click4, yindiao0, yindiao1, yindiao2, yindiao3, yindiao4, yindiao5, yindiao6,
    yindiao7, danzhu, gu, jita, lihua, music1, music2, music3, music4, piano, qin, sing, succeed,
    bainiao, bbq, huiniao, jiaoshui, jieguo3, qiuqian3, shu, mumenop, mumencl, yingwu, zhongdi,
    baigou4, burn, chengmao4, coffe4, heimao4, huimao4, openbook, plant4, quanjiafuop, backlast,
    changecloth, intrush, light, sun, closesan, huati, huozhi5, inwater, opensan, pentou, tiaoshui,
    water5, yinxiang5, openBanshi, closeBanshi, none, drink, pressCam, yuanlin, danzhu1, danzhu2,
    danzhu3, danzhu4, matongcl, matongop)
// clang-format on
